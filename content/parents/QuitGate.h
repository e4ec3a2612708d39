#pragma once
// The gate in front of the grown-ups' quit key (the window's Ctrl+Q): the arithmetic question
// over whatever screen is showing; the right answer quits, close or the back key goes back to
// the screen. A child pressing the keys by chance thus leaves nothing.
//
//   content::InstallQuitGate(engine);   // once, after content::Install
//   engine.RequestQuit();               // what the key does: opens the gate

namespace engine {
class Engine;
}

namespace content {

void InstallQuitGate(engine::Engine& engine);

}  // namespace content
