#pragma once
// The ten windows of the program. They are created once, in a fixed order, and live until the
// program ends; each is reachable through its global (Form1 ... Form11), as the windows call
// each other directly.
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm11;

// Creates TForm1, TForm2, TForm3, TForm4, TForm5, TForm6, TForm7, TForm8, TForm9, TForm11 in
// that order and sets the globals. `step`, when given, is called after each part of the work
// with its name (for the start-up benchmark's figures).
void createWindows(void (*step)(const char* name) = nullptr);
// Deletes every window and clears the globals (used by tests between cases).
void destroyWindows();
