/*
 * Looks up the shared views through whichever engine is current.
 */
#include "platform/services/ServiceViews.h"

#include "platform/Engine.h"

namespace dm {

ServiceViews& ServiceViews::Instance() {
    return Engine::Current().Service<ServiceViews>();
}

} // namespace dm
