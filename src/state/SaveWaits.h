#pragma once

#include "platform/routines/Routine.h"

namespace dm {

// For a routine to `co_await` before its next save or scene change. Neither costs a frame when all is quiet.
Routine WhileSaving();
Routine WhileLoading();

} // namespace dm
