#pragma once

namespace app {

// SIGHUP, SIGINT and SIGTERM end the run as closing the window does: the loop stops at the end
// of its frame and the game shuts down in order, so nothing held in memory is lost. Call before
// SDL starts, which then leaves these signals to us.
void CatchQuitSignals();

// True once one of those signals arrived.
bool QuitSignalled();

}  // namespace app
