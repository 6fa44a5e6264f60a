#pragma once

#include <cstddef>

class ButtonUI;
struct ToyEntry;

namespace tb {
class Transform;
}

// One toy's tile in the home menu: a large rounded card in the toy's colour with its picture and
// name, a small calm face on toys that feed the calm meter, and a lock badge on locked toys. The
// tile carries the toy's launch button, with the reward lock on it when the toy has a lock name.
// `position` picks the colour.
ButtonUI* BuildToyTile(const ToyEntry& toy, std::size_t position, tb::Transform* parent);
