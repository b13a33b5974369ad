#include "app/TfrmHotzoniaMain.h"
#include "support/ProductInfo.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    QApplication::setApplicationName(ProductInfo::Name());
    QApplication::setApplicationVersion(ProductInfo::Version());

    TfrmHotzoniaMain MainWindow(QApplication::arguments().mid(1));
    MainWindow.show();
    return QApplication::exec();
}
