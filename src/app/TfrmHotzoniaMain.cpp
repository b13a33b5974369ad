#include "app/TfrmHotzoniaMain.h"

#include "support/ProductInfo.h"

TfrmHotzoniaMain::TfrmHotzoniaMain(QWidget* Parent) : QMainWindow(Parent)
{
    setWindowTitle(ProductInfo::Name() + u' ' + ProductInfo::Version());
    resize(1024, 720);
}
