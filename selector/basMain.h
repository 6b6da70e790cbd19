#pragma once

// The start of the selection tool.
namespace basMain {

// Shows the top page, which hands over to the first working screen by itself. The program reads
// no arguments.
void Main();

} // namespace basMain
