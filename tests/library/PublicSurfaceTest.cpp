// The shipped library as a host sees it: the dynamic symbols it defines are the export table's
// names and what the published headers declare, nothing else, and its exports work on their
// own, apart from the copy of the library's objects this program is linked to.
#include "Z41907_QX55210.h"
#include "library/ExportTable.h"
#include "platform/data/DatabaseError.h"
#include "support/TestHost.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

QString libraryPath() {
    return qEnvironmentVariable("PLANT_LIBRARY_PATH", QStringLiteral(PLANT_LIBRARY_PATH));
}

// The names of the symbols the library file defines in its dynamic symbol table, demangled
// when asked.
std::set<std::string> definedDynamicSymbols(const QString& library, bool demangled = false) {
    QStringList arguments{QStringLiteral("-D"), QStringLiteral("--defined-only"), library};
    if (demangled)
        arguments.prepend(QStringLiteral("-C"));
    QProcess nm;
    nm.start(QStringLiteral("nm"), arguments);
    EXPECT_TRUE(nm.waitForFinished(60000));
    EXPECT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    std::set<std::string> names;
    const QStringList lines =
        QString::fromLocal8Bit(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        names.insert(line.section(u' ', 2).toStdString()); // address, kind, name (which may hold blanks)
    return names;
}

// What the published headers mark as the library's: qualified class names, function names and
// variable names, read from the headers a host gets installed.
struct PublishedNames {
    std::set<std::string> classes;
    std::set<std::string> functions;
    std::set<std::string> variables;
    int headers = 0;
};

// The headers are read line by line: a namespace opened on its own line names the scope of
// what follows; any other brace opens a block (a class, a function body) whose lines are not
// at namespace scope.
PublishedNames publishedNames() {
    static const QRegularExpression namespaceOpen(QStringLiteral(R"(^namespace ([\w:]+) \{)"));
    static const QRegularExpression markedClass(
        QStringLiteral(R"(^(?:class|struct) Z41907_QX55210_EXPORT (\w+))"));
    static const QRegularExpression markedVariable(
        QStringLiteral(R"(^extern Z41907_QX55210_EXPORT [^;(]*\b(\w+);)"));
    static const QRegularExpression markedFunction(
        QStringLiteral(R"(^(?:\[\[\w+\]\] )?Z41907_QX55210_EXPORT [^;(]*\b(\w+)\()"));
    PublishedNames names;
    QDirIterator it(QStringLiteral(PLANT_SOURCE_DIR "/include/Z41907_QX55210"), {QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile header(it.next());
        EXPECT_TRUE(header.open(QIODevice::ReadOnly)) << header.fileName().toStdString();
        ++names.headers;
        QStringList blocks; // a namespace's name, or "" for another block
        for (QString line : QString::fromUtf8(header.readAll()).split(u'\n')) {
            line = line.section(QStringLiteral("//"), 0, 0);
            if (const auto open = namespaceOpen.match(line); open.hasMatch()) {
                blocks.append(open.captured(1));
                continue;
            }
            if (!blocks.contains(QString()) && !line.startsWith(u'#')) {
                const QString scope = blocks.join(QStringLiteral("::")) + QStringLiteral("::");
                if (const auto marked = markedClass.match(line); marked.hasMatch())
                    names.classes.insert((scope + marked.captured(1)).toStdString());
                else if (const auto variable = markedVariable.match(line); variable.hasMatch())
                    names.variables.insert((scope + variable.captured(1)).toStdString());
                else if (const auto function = markedFunction.match(line); function.hasMatch())
                    names.functions.insert((scope + function.captured(1)).toStdString());
            }
            for (QChar c : line) {
                if (c == u'{')
                    blocks.append(QString());
                else if (c == u'}' && !blocks.isEmpty())
                    blocks.removeLast();
            }
        }
        EXPECT_TRUE(blocks.isEmpty()) << header.fileName().toStdString() << " ends inside a block";
    }
    return names;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The published name a demangled symbol belongs to, or "" when it belongs to none: a member
// (or the virtual table or type information) of a published class, a published function with
// its parameter list, a published variable.
std::string owner(const std::string& symbol, const PublishedNames& names) {
    for (const std::string& name : names.classes) {
        if (startsWith(symbol, name + "::") || symbol == "vtable for " + name ||
            symbol == "typeinfo for " + name || symbol == "typeinfo name for " + name)
            return name;
    }
    for (const std::string& name : names.functions) {
        if (startsWith(symbol, name + "("))
            return name;
    }
    return names.variables.count(symbol) ? symbol : std::string();
}

int sessionRows(testsupport::TestHost& host) {
    return host.plant().value(QStringLiteral("SELECT COUNT(*) FROM VORKA.VORKA_SESSION")).toInt();
}

} // namespace

TEST(PublicSurface, TheLibraryDefinesEveryNameOfItsExportTableAndNoOtherCName) {
    std::set<std::string> table;
    for (const plant::ExportEntry& entry : plant::ExportTable())
        EXPECT_TRUE(table.insert(entry.name).second) << entry.name << " is in the table twice";
    const std::set<std::string> exported = definedDynamicSymbols(libraryPath());
    // Every exported name that is not a mangled C++ name is an export of the table; the C++
    // names belong to the published classes (the next test).
    for (const std::string& name : exported) {
        if (!startsWith(name, "_Z")) {
            EXPECT_TRUE(table.count(name)) << name << " is exported but not in the export table";
        }
    }
    for (const std::string& name : table)
        EXPECT_TRUE(exported.count(name)) << name << " is in the export table but not exported";
}

TEST(PublicSurface, EveryOtherDynamicSymbolBelongsToANameThePublishedHeadersMark) {
    const PublishedNames names = publishedNames();
    ASSERT_GT(names.headers, 0) << "no published header found";
    // The classes and functions a host needs for the inspection forms and the errors of the
    // exports must be among them.
    for (const char* name :
         {"plant::TF_CertificadoInspecao", "plant::TF_CertificadoInspecaoAvulsa", "platform::Query",
          "platform::TRDprint", "platform::DataSource", "platform::TNumEdit", "plant::TRadioGroup",
          "platform::Exception", "platform::EDatabaseError", "platform::EConvertError"})
        EXPECT_TRUE(names.classes.count(name)) << name << " is not a published class";
    EXPECT_TRUE(names.functions.count("platform::EncodeDate"));

    std::set<std::string> table;
    for (const plant::ExportEntry& entry : plant::ExportTable())
        table.insert(entry.name);
    std::set<std::string> owners;
    for (const std::string& symbol : definedDynamicSymbols(libraryPath(), true)) {
        if (table.count(symbol))
            continue;
        const std::string name = owner(symbol, names);
        EXPECT_FALSE(name.empty()) << symbol << " is exported but no published header declares it";
        owners.insert(name);
    }
    // Each marked name is exported: what a host calls on it runs in the library.
    for (const auto* set : {&names.classes, &names.functions, &names.variables}) {
        for (const std::string& name : *set)
            EXPECT_TRUE(owners.count(name)) << name << " is marked in a published header but not exported";
    }
}

TEST(PublicSurface, ThePublishedClassesAHostDerivesFromOrCatchesHaveTheirTypeInformationExported) {
    const std::set<std::string> exported = definedDynamicSymbols(libraryPath(), true);
    for (const char* name :
         {"platform::Exception", "platform::EAbort", "platform::EConvertError", "platform::EInOutError",
          "platform::EDatabaseError", "platform::Form", "plant::TF_Print_Form5",
          "plant::TF_CertificadoInspecao", "plant::TF_CertificadoInspecaoAvulsa", "platform::TRDprint",
          "platform::DataSource", "platform::TNumEdit", "plant::TRadioGroup"}) {
        EXPECT_TRUE(exported.count(std::string("typeinfo for ") + name)) << name;
        EXPECT_TRUE(exported.count(std::string("vtable for ") + name)) << name;
    }
    // The Qt classes' meta-objects, for qobject_cast and signal connections in the host.
    for (const char* name :
         {"plant::TF_CertificadoInspecao::staticMetaObject", "platform::TRDprint::staticMetaObject",
          "platform::DataSource::staticMetaObject", "platform::Form::staticMetaObject"})
        EXPECT_TRUE(exported.count(name)) << name;
}

TEST(PublicSurface, TheShippedDBSyncTakesTheSessionRowsInTheHostsTransaction) {
    testsupport::TestHost host;
    auto* dbSync = reinterpret_cast<DBSyncProc>(host.symbol("DBSync"));
    auto* libExit = reinterpret_cast<LibExitProc>(host.symbol("LibExit"));
    ASSERT_NE(dbSync, nullptr);
    ASSERT_NE(libExit, nullptr);
    host.writeSessionParameters({{"LANGUAGE", "2"}, {"DEFAULT COMPANY", "1"}});
    host.writeSessionRow(QStringLiteral("OTHER"), 9, QStringLiteral("kept"));
    ASSERT_TRUE(host.host().transaction());

    dbSync(nullptr, &host.host(), nullptr);
    EXPECT_EQ(sessionRows(host), 1) << "the *BDE* rows are deleted, the others kept";
    // The delete ran in the host's transaction and was not committed: the rollback undoes it.
    ASSERT_TRUE(host.host().rollback());
    EXPECT_EQ(sessionRows(host), 3);
    libExit();
}

TEST(PublicSurface, AnErrorOfTheShippedLibraryReachesTheHostAsItsOwnType) {
    testsupport::TestHost host;
    auto* dbSync = reinterpret_cast<DBSyncProc>(host.symbol("DBSync"));
    auto* libExit = reinterpret_cast<LibExitProc>(host.symbol("LibExit"));
    ASSERT_NE(dbSync, nullptr);
    host.plant().exec(QStringLiteral("DROP TABLE VORKA.VORKA_SESSION"));
    EXPECT_THROW(dbSync(nullptr, &host.host(), nullptr), platform::EDatabaseError);
    libExit();
}
