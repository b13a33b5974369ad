#pragma once

#include <QMainWindow>

// The editor's main window.
class TfrmHotzoniaMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmHotzoniaMain(QWidget* Parent = nullptr);
};
