// Releases the GIL for a short piece of C++ work and takes it back without a thread
// falling asleep on it where it can be helped.
//
// A thread that takes the GIL back while another holds it sleeps on the interpreter's
// condition variable and is woken when the holder lets go; waking a sleeping thread
// takes tens of microseconds, more than a short calculation. Threads calculating side
// by side would then spend most of their time waking each other. So the module's
// threads keep a claim of their own beside the GIL: a thread that leaves Python here
// gives up its claim once it has let go of the GIL, and a thread that comes back waits
// for the claim, spinning for at most a wake-up's time, before it takes the GIL; the
// GIL is then free, or about to be, and it rarely sleeps. The claim only decides who
// asks first: the GIL alone guards the interpreter, so a claim that is out of date
// (its thread let go of the GIL elsewhere) costs one spin, never correctness.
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
