#include "platform/scene/Ref.h"

#include <string>
#include <string_view>

namespace dm {
namespace {

/// The compiler spells the signature "... [with T = dm::Ball]", which names even an incomplete type.
std::string TypeIn(std::string_view signature) {
    constexpr std::string_view kMark = "T = ";
    const auto mark = signature.find(kMark);
    if (mark == std::string_view::npos) return std::string(signature);
    signature.remove_prefix(mark + kMark.size());
    return std::string(signature.substr(0, signature.find_first_of(";]")));
}

} // namespace

EmptyRefError::EmptyRefError(const char* signature)
    : std::logic_error("used an empty reference to " + TypeIn(signature)) {}

} // namespace dm
