#pragma once

#include "playtest/Gate.h"

class TestApp;

/// Waits until the gate takes touches, and taps the two digits of the number.
void TypeAtGate(TestApp& app, int number);
/// Types the right answer, and waits until the gate has closed.
void PassGate(TestApp& app);
