#pragma once

class TestApp;

/// From the intro through every screen that shows saved or downloaded data, and into a level.
/// Throws when the game gets stuck, or logs an exception that is no reader's or writer's refusal.
/// Whatever else it logs on the way is taken as expected.
void TakeTour(TestApp& app);
