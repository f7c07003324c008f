#pragma once

#include "core/GridLocalizer.h"
#include "core/LangDispatcher.h"
#include "platform/data/Database.h"

#include <QObject>

namespace plant {

// The library's data module: Database1, the database component every query of the library
// names through the alias "Data_Base"; the language dispatcher of the translated base forms;
// the grid suite's localizer.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner);
    ~TDataModule_Library() override;

    platform::Database Database1;
    TsiLangDispatcher* siLangDispatcher_Main;
    TcxLocalizer cxLocalizer;

    // The parameters Database1 carries until DBSync replaces them with the host's lines.
    static QStringList DesignTimeParams();
    // The path of the grid suite's translation file: beside the host program.
    static QString TraducaoGridPath();
    // Puts another program folder in place for the lifetime of the object (tests, which share
    // the folder of their programs), then restores the previous one.
    class ScopedProgramFolder {
    public:
        explicit ScopedProgramFolder(const QString& folder);
        ~ScopedProgramFolder();
        ScopedProgramFolder(const ScopedProgramFolder&) = delete;
        ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

    private:
        QString previous_;
    };

    // Run by Database1 after every connection it opens by itself (never on attach).
    static void Database1AfterConnect(platform::Database& Sender);

private:
    void DataModuleCreate();
};

// The data module created at load (nullptr before the library-wide objects exist and after
// LibExit).
TDataModule_Library* DataModule_Library();

} // namespace plant
