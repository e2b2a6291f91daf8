/*
 * Turns the termination signals into one flag that a frame loop polls; a handler may do little
 * more than write a volatile sig_atomic_t.
 */
#include "app/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace app {
namespace {

volatile std::sig_atomic_t signalled = 0;

void OnQuitSignal(int) {
    signalled = 1;
}

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGHUP, SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool QuitSignalled() {
    return signalled != 0;
}

}  // namespace app
