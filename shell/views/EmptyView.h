#pragma once

#include "shell/views/BaseView.h"

// The view shown while no other is: it has nothing on it.
class EmptyView : public BaseView {};
