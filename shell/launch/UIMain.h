#pragma once

#include <string>

#include "core/pattern/SingletonComponent.h"

class ButtonUI;

// The home scene's controller: two launch operations for buttons wired to it in a scene. Neither
// switches the view nor touches the play state.
class UIMain : public SingletonComponent<UIMain> {
public:
    // An interstitial, then a load by the button's build index.
    void Func_Load_Scene(const ButtonUI& buttonUI);
    // An interstitial, then a load by name.
    void Func_Load_Scene(const std::string& nameLoad);
};
