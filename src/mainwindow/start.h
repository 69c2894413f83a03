#pragma once
// The program's start: builds the main window, runs its start-up and the event
// loop. Returns the exit code.
class QApplication;

int starta_programmet(QApplication& program);

// Installs the hooks every part of the program provides.
void koppla_alla();
