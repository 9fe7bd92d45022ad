#pragma once

class TestApp;

/// The sum that the parental gate asks for, as read from the screen.
int GateAnswer();
/// Waits until the gate takes touches, and taps the two digits of the number.
void TypeAtGate(TestApp& app, int number);
/// Types the right answer, and waits until the gate has closed.
void PassGate(TestApp& app);
