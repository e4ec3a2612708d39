#pragma once
// What the program and the tests ask of an autoplayer, whichever game it plays
// (Autoplayer: letters, NumbersAutoplayer: numbers).

#include "engine/Component.h"

#include <iosfwd>
#include <string>

namespace app {

class Gestures;
struct Move;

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

protected:
    // Makes the move through the input path, then pauses for its effects to show.
    static void Perform(Gestures& gestures, const Move& move, double pauseAfter);
    // One report line on out (when there is one) and in the log; the terminal shows it once.
    static void Report(std::ostream* out, const std::string& line);
};

}  // namespace app
