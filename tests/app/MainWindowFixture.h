#pragma once

// The main window as the window tests use it: a shown window in a fresh temporary folder,
// without the options, layout and recent files of an earlier run, and the helpers that
// reach into it. A test class derives from it beside QObject, opens the window in init()
// (QVERIFY(OpenWindow())) and closes it in cleanup().

#include "../editor/PictureFiles.h"
#include "StoredOptions.h"
#include "app/TfrmHotzoniaMain.h"
#include "editor/THotzoniaPanel.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TMainWindowFixture
{
public:
    // What the window must reach before a test may use it: the keyboard focus, or only
    // being on the screen.
    enum class TWaitFor
    {
        Active,
        Exposed
    };

    // A new main window, shown; null when it did not get that far.
    static std::unique_ptr<TfrmHotzoniaMain> ShowWindow(TWaitFor Wait = TWaitFor::Active,
                                                        QSize Size = QSize())
    {
        auto Window = std::make_unique<TfrmHotzoniaMain>();
        if (Size.isValid())
            Window->resize(Size);
        Window->show();
        const bool Shown = Wait == TWaitFor::Active ? QTest::qWaitForWindowActive(Window.get())
                                                    : QTest::qWaitForWindowExposed(Window.get());
        if (!Shown)
            return nullptr;
        return Window;
    }

protected:
    // Forgets the stored state and makes a new folder, for tests that make their own
    // windows.
    void StartAfresh()
    {
        StoredOptions::Reset();
        FFolder = std::make_unique<QTemporaryDir>();
    }

    // StartAfresh, then a new window, shown, in FWindow.
    bool OpenWindow(TWaitFor Wait = TWaitFor::Active, QSize Size = QSize())
    {
        StartAfresh();
        FWindow = ShowWindow(Wait, Size);
        return FWindow != nullptr;
    }

    // A map left open asks on close; the tests leave nothing to save.
    void CloseWindow()
    {
        if (FWindow)
            FWindow->Editor().ClearMap();
        FWindow.reset();
    }

    THotzoniaPanel& Editor() const { return FWindow->Editor(); }
    QAction* Command(int Tag) const { return FWindow->Command(Tag); }
    QPlainTextEdit* HtmlPane() const
    {
        return FWindow->findChild<QPlainTextEdit*>(QStringLiteral("memoHtml"));
    }
    QString HtmlPaneText() const { return HtmlPane()->toPlainText(); }

    // A PNG picture of one colour in the test's folder; its path.
    QString Picture(const QString& Name, int Width = 200, int Height = 100,
                    QColor Color = Qt::white) const
    {
        return PictureFiles::WriteImage(FFolder->path(), Name,
                                        PictureFiles::Filled(Width, Height, Color), "png");
    }
    // A file of these bytes in the test's folder; its path.
    QString Page(const QString& Name, const QByteArray& Html) const
    {
        return PictureFiles::WriteBytes(FFolder->path(), Name, Html);
    }

    std::unique_ptr<QTemporaryDir> FFolder;
    std::unique_ptr<TfrmHotzoniaMain> FWindow;
};
