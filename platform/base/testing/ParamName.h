#pragma once

#include <cctype>
#include <string>

#include "platform/base/Str.h"

namespace tb::test {

// A readable name for one case of a parameterised test, from its parts as tb::Str joins them
// ("Impulse", "Torque", 0.5f gives "ImpulseTorque0_5"). GoogleTest takes only letters, digits and
// underscores, so everything else becomes an underscore. Without a name the case would be listed
// by its index or, worse, by a dump of the parameter's bytes, which changes between builds.
template <class... Parts>
std::string ParamName(const Parts&... parts) {
    std::string name = Str(parts...);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name.empty() ? std::string("_") : name;
}

}  // namespace tb::test
