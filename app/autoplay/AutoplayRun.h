#pragma once
// What the program and the tests ask of an autoplayer, whichever game it plays
// (Autoplayer: letters, NumbersAutoplayer: numbers).

#include "engine/Component.h"

namespace app {

class AutoplayRun : public engine::Component {
public:
    // Rounds reported so far.
    virtual int roundsReported() const = 0;
    // The game's end was reached.
    virtual bool gameOver() const = 0;
    // The game stopped moving at some point of the run.
    virtual bool stuck() const = 0;
    // A task waits for the move the autoplayer is about to make (as of its last look).
    virtual bool waitingForInput() const = 0;
};

}  // namespace app
