// Releases the GIL for a piece of C++ work and takes it back without a thread falling
// asleep on the GIL where that can be helped. The module lets go of the GIL only
// through it.
//
// A thread that takes the GIL back while another holds it sleeps on the interpreter's
// condition variable until the holder lets go, and waking it takes tens of
// microseconds, longer than a small calculation: threads calculating side by side would
// spend most of their time waking each other. So the module's threads keep a claim
// beside the GIL. A thread holds the claim from taking the GIL back until it next lets
// go of the GIL here, and gives the claim up only after that. A thread coming back
// takes the claim first, then the GIL, which is then free or about to be: it spins
// while the claim passes from thread to thread, and sleeps on the claim (not on the
// GIL) when one holder keeps it longer than a wake-up takes; after a millisecond it
// takes the GIL as any thread does. The claim only decides who asks first: the GIL
// alone guards the interpreter, so a claim that is out of date costs time, never
// correctness.
#pragma once

#include <Python.h>

namespace quorvex::python {

class ReleasedGil {
public:
    ReleasedGil();
    ~ReleasedGil();
    ReleasedGil(const ReleasedGil&) = delete;
    ReleasedGil& operator=(const ReleasedGil&) = delete;

private:
    PyThreadState* state;
};

}  // namespace quorvex::python
