/*
 * Builds the offline services at construction, so `Services()` has an object before any `Install`.
 */
#include "platform/services/ServicesRuntime.h"

#include "platform/device/Device.h"
#include "platform/services/OfflineServices.h"

namespace dm {

ServicesRuntime::ServicesRuntime() : services(std::make_unique<OfflineServices>(Folder(CloudFolder()))) {}

} // namespace dm
