#include "ui/Forms.h"

#include "ui/Accessible.h"
#include "ui/Desktop.h"
#include "ui/Unit1.h"
#include "ui/Unit11.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"

void createWindows(void (*step)(const char* name)) {
    const auto done = [step](const char* name) {
        if (step)
            step(name);
    };
    setUpDesktop();
    done("desktop (locale, translation, icon)");
    Form1 = new TForm1();
    done("main window with the data file and the table");
    Form2 = new TForm2();
    Form3 = new TForm3();
    Form4 = new TForm4();
    Form5 = new TForm5();
    Form6 = new TForm6();
    Form7 = new TForm7();
    Form8 = new TForm8();
    Form9 = new TForm9();
    Form11 = new TForm11();
    done("the other nine windows");
    // The main window's start-up loads the taxpayer window, which exists only now.
    Form1->FinishCreate();
    nameControls();
    done("taxpayer window loaded from the data file");
}

template <typename T> static void destroy(T*& form) {
    delete form;
    form = nullptr;
}

void destroyWindows() {
    destroy(Form11);
    destroy(Form9);
    destroy(Form8);
    destroy(Form7);
    destroy(Form6);
    destroy(Form5);
    destroy(Form4);
    destroy(Form3);
    destroy(Form2);
    destroy(Form1);
}
