#pragma once

// The request to quit that the operating system makes (SIGINT, SIGTERM),
// for work that runs inside one frame and may take long (a load), so that it
// can stop at a safe point instead of finishing first.
namespace engine {

// Records the request; safe to call from a signal handler.
void RequestQuit();

// True once quitting was requested.
bool QuitRequested();

// Forgets the request (tests).
void ClearQuitRequest();

}  // namespace engine
