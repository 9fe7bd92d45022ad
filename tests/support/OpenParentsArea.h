#pragma once

class TestApp;

/// Loads the parents' area with the seasonal offer already declined, and waits for its spinner to
/// go. Without `app.Services()` the request logs an error.
void OpenParentsArea(TestApp& app);
/// Waits for the spinner of an area that is open or on its way.
void AwaitParentsPages(TestApp& app);
