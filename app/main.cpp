// Program entry: working folder, title, the ten windows, the event loop.
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/StartFolder.h"
#include "ui/Forms.h"
#include "ui/Seams.h"
#include "ui/Unit1.h"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    // --help, --version and unknown options end here, before any window or file.
    if (const auto status = handleCommandLine(argc, argv, std::cout, std::cerr))
        return *status;
    // A file named on the command line is found from the folder the program was started in,
    // before the folder options move it elsewhere.
    const std::string startFile = dataFileArgument(argc, argv);
    const std::string startPath =
        startFile.empty() ? std::string()
                          : std::filesystem::absolute(startFile).lexically_normal().string();
    Application app(argc, argv);
    QApplication::setApplicationName("Temboraya SSP 4.5");
    // The program ends when the main window closes, even while other windows are shown.
    QApplication::setQuitOnLastWindowClosed(false);

    QStringList args = QApplication::arguments();
    const StartFolderResult folder = chooseStartFolder(args);
    if (!folder.ok) {
        seams::reportError("Folder kerja tidak dapat dipakai.", folder.error);
        return 1;
    }
    provideDefaultLogo(folder.folder);

    createWindows();
    Form1->show();
    if (!startPath.empty())
        Form1->openStartFile(startPath);
    const int result = QApplication::exec();
    destroyWindows();
    return result;
}
