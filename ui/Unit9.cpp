#include "ui/Unit9.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent) : QWidget(parent) {}
