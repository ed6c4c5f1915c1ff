// The program entry: the application, its title, the main window, the message loop; the exit code is 0.
#include "FRU_Main.h"
#include "MessageBoxes.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    TFristuhrMainForm mainForm(IsCheckArgument(QApplication::arguments().mid(1)));
    mainForm.show();
    QApplication::exec();
    return 0;
}
