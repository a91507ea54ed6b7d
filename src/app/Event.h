#pragma once
#include "engine/ui/Event.h"

// An event a component holds and a template or code wires handlers to (zero to four arguments):
// the engine's UI event (listeners compare by identity, Invoke walks a snapshot in the order added,
// a listener that throws is logged without stopping the others).
template <class... Args> class Event : public Engine::UI::Event<Args...> {};

