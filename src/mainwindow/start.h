#pragma once
// The program's start: builds the main window, runs its start-up and the event
// loop. Returns the exit code.
class QApplication;

int starta_programmet(QApplication& program);

// Sets the desktop services and registers the commands every part of the
// program provides (core/kommandon.h).
void koppla_alla();
