// Keeps a program library valid while its subsystem folders are still empty.
