#pragma once

#include "common/TableMessages.h"

// The French texts built into the program: messages 4 to 435 and the texts
// of the main window.
[[nodiscard]] TableMessages TableFrancaise();
