#pragma once

namespace Game_10 {

// The three dental tools, in the tool rack's child order. The drill and the file wear dirt down;
// the pick knocks loose pieces out.
enum class ToolType { Tool_Khoan = 0, Tool_Mai = 1, Tool_Xi = 2 };

}  // namespace Game_10
