// The beginning and the end of a test's or a benchmark's process.
#pragma once

namespace Testing {

void SetUpProcess();
/// Shuts the application down as the program does, and removes the scratch folder.
void TearDownProcess();

/// Errors logged while no `LogCapture` was listening.
int UnexpectedErrors();

}  // namespace Testing
