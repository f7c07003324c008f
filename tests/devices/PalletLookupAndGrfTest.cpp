/*
 * Exercises three screens against the plant database: the pallet lookup, the choice of printer
 * port, and the sending of GRF files to a label printer. The port choice is a line in PORT.INI in
 * the current directory, which the sending screen reads back, so those tests run in a temporary
 * directory. Layout numbers reach the sending screen through rows of a shared key table, which
 * must be filled before the form is created. Printing ends in a recording sink or in ordinary
 * files, and message windows take their answers from a queue filled before the click that raises
 * them.
 */
#include "core/U_VORKA.h"
#include "devices/LabelPorts.h"
#include "devices/PalletFixture.h"
#include "devices/U_ConsultaPallet.h"
#include "devices/U_ImpressaoEtiquetaInternaGRF.h"
#include "devices/U_PortaImpressao.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/NumEdit.h"
#include "support/SmallDisk.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

using namespace plant;
using testsupport::ScriptedModals;

namespace {

// Runs the test in a working directory of its own: ".\PORT.INI" and "etiqueta.txt" live there.
class WorkingDirectory {
public:
    // The old directory is stored by the initialiser list, before the body changes it. The
    // destructor's body changes back first, and only then is the temporary directory deleted as a
    // member, so the process is not left inside a deleted folder.
    WorkingDirectory() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~WorkingDirectory() { QDir::setCurrent(previous_); }
    QString file(const QString& name) const { return QDir(dir_.path()).filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// A file that is missing or cannot be opened gives the same empty result as an empty file; tests
// that care about the difference check existence separately.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
// calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A print system that keeps each raw job and text, and writes devices as files.
class RecordingSink : public PrintSink {
public:
    QStringList queues;
    QList<QByteArray> jobs;
    bool failJobs = false;
    // The queue is recorded before the failure switch is looked at, so a refused job appears in
    // queues but not in jobs. The refusal is returned as a result, not thrown; turning it into an
    // exception is left to the caller.
    RawJobResult RawJob(const QString& queueNamePart, const QString& jobTitle,
                        const QByteArray& bytes) override {
        queues << queueNamePart;
        EXPECT_EQ(jobTitle, "Spooler Document Name");
        if (failJobs) {
            RawJobResult r;
            r.ok = false;
            r.failedStep = RawJobStep::OpenPrinter;
            r.errorCode = 1001;
            return r;
        }
        jobs << bytes;
        return {};
    }
    void TextChannel(const QString& text) override { jobs << text.toLatin1(); }
    // Each write truncates the file, as a device path here stands for one output: after several
    // writes only the last bytes remain. A path that cannot be opened throws EInOutError.
    void WriteDevice(const QString& path, const QByteArray& bytes) override {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw platform::EInOutError(QStringLiteral("open ") + path);
        file.write(bytes);
    }
};

class ConsultaPallet : public pallettest::PalletFixture {
protected:
    ScriptedModals modals;
};

// Pallets 5 and 9 lie at RUA A and pallet 6 at RUA B, so the unfiltered list holds RUA A twice.
// The filters are then changed one after another on the same form, and each exit handler is called
// by hand, since setting a value in code does not move the focus.
TEST_F(ConsultaPallet, ListsAllocatedAddressesByPalletAndProduct) {
    address(11, 1001, "RUA A", 1, "L", 1);
    address(12, 1002, "RUA B", 1, "L", 1);
    address(13, 1003, "RUA C NAO ALOCADA", 1, "L", 0);
    pallet(5, 301, "C", 11);
    pallet(6, 302, "I", 12);
    pallet(7, 301, "A", 11); // open: not listed
    pallet(8, 301, "C", 13); // address not marked allocated
    pallet(9, 301, "I", 11);
    TF_ConsultaPallet form;
    const auto enderecos = [&] {
        QStringList list;
        for (form.Q_Pallet.First(); !form.Q_Pallet.Eof(); form.Q_Pallet.Next())
            list << form.Q_Pallet.FieldByName("ENDERECO").AsString();
        return list;
    };
    EXPECT_EQ(enderecos(), (QStringList{"RUA A", "RUA A", "RUA B"}));
    form.NumEdit2->SetValue(30200);
    form.NumEdit2Exit();
    EXPECT_EQ(form.lblProduto->text(), "PICANHA");
    EXPECT_EQ(enderecos(), QStringList{"RUA B"});
    form.NumEdit2->SetValue(0);
    form.NumEdit2Exit();
    EXPECT_EQ(form.lblProduto->text(), "<Todos>");
    form.NumEdit1->SetValue(9);
    form.NumEdit1Exit();
    EXPECT_EQ(enderecos(), QStringList{"RUA A"});
    // An unknown product code differs from 0: the name goes blank and the list becomes empty
    // instead of showing everything.
    form.NumEdit2->SetValue(99999);
    form.NumEdit2Exit();
    EXPECT_EQ(form.lblProduto->text(), "");
    EXPECT_TRUE(enderecos().isEmpty());
    // The newest list query still binds pallet 9, which shows that the product filter is applied
    // together with the pallet filter and does not replace it.
    const auto lista = plant.log().matching("E.ALOCADO = 1");
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(lista.back().value("PALLET"), "9");
}

class PortaEGrf : public pallettest::PalletFixture {
protected:
    ScriptedModals modals;
    WorkingDirectory cwd;
    RecordingSink sink;
    // Declared after the sink so that it is destroyed first; the sink must outlive the object that
    // refers to it.
    ScopedPrintSink scopedSink{sink};

    void SetUp() override {
        PalletFixture::SetUp();
        // Package 2 has two files, to show the order of sending and the overwriting of a file
        // port; package 4 has none, for the case of a selection with nothing to send.
        plant.exec("INSERT INTO VORKA_PCP.PACOTE_GRF VALUES (1, 'LOGOTIPOS'), (2, 'SELOS'), (3, 'FONTES'), "
                   "(4, 'VAZIO')");
        plant.exec("INSERT INTO VORKA_PCP.ARQUIVOS_GRF VALUES (11, 1, ' LOGO.GRF ', '~DGLOGO,4,1,FF00'), "
                   "(21, 2, 'SIF.GRF', '~DGSIF,2,1,0F'), (22, 2, 'HALAL.GRF', '~DGHALAL,2,1,F0'), "
                   "(31, 3, 'FONTE.GRF', '~DGFONTE,2,1,AA')");
        plant.exec(
            "INSERT INTO VORKA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (1, 'CAIXA', 1), "
            "(2, 'PALLET', 1)");
        // Layout 1 needs packages 2 and 9 (gone); layout 2 needs package 3.
        plant.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP_GRF VALUES (1, 2), (1, 9), (2, 3)");
    }

    // Key 99 carries the chosen layouts to the form. It is emptied first, because rows from an
    // earlier call would add their layouts to the selection, and filled before the form is
    // constructed.
    std::unique_ptr<TF_ImpressaoEtiquetaInternaGRF> open(const QList<int>& layouts) {
        LimpaClausulaIn(99);
        for (int layout : layouts)
            InsereClausulaIn(99, layout);
        auto form = std::make_unique<TF_ImpressaoEtiquetaInternaGRF>();
        form->Show();
        return form;
    }
    // Walks the whole dataset and leaves its cursor at the end, so code that edits a row
    // afterwards has to position it again.
    QList<int> selected(TF_ImpressaoEtiquetaInternaGRF& form) {
        QList<int> ids;
        for (form.Q_Pacotes.First(); !form.Q_Pacotes.Eof(); form.Q_Pacotes.Next())
            if (form.Q_Pacotes.FieldByName("SELECIONADO").AsInteger() == 1)
                ids << int(form.Q_Pacotes.FieldByName("ID_PACOTE_GRF").AsInteger());
        return ids;
    }
};

TEST_F(PortaEGrf, PortFileKeepsEverythingButThePortLine) {
    const QString ini = cwd.file("PORT.INI");
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray after;
    };
    // The first line is replaced only where it is a port line; otherwise a new one goes in front.
    // The result keeps the line endings of the input, so a file without a line break stays without
    // one. In the last case the field first shows "tLeitor]", which is "[ComPortLeitor]" without
    // its first 7 characters.
    const Case cases[] = {
        {"no file", {}, "[PORTA] COM2"},
        {"port only", "[PORTA] LPT1", "[PORTA] COM2"},
        {"with reader sections", "[PORTA] LPT1\r\n[ComPortLeitor]\r\nPort=COM3\r\n",
         "[PORTA] COM2\r\n[ComPortLeitor]\r\nPort=COM3\r\n"},
        {"sections without a port line", "[ComPortLeitor]\r\nPort=COM3\r\n",
         "[PORTA] COM2\r\n[ComPortLeitor]\r\nPort=COM3\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty "before" stands for no file at all, so the file written by the preceding case
        // has to go.
        QFile::remove(ini);
        if (!c.before.isEmpty())
            WriteFile(ini, c.before);
        TF_PortaImpressao form;
        form.Show();
        // The port read is the first line from its 8th character on, whatever that line is.
        EXPECT_EQ(form.cmbPorta->currentText(),
                  QString::fromLatin1(c.before.split('\r').first().mid(7)).trimmed());
        form.cmbPorta->setCurrentText("COM2");
        form.b_OKClick();
        EXPECT_EQ(ReadFile(ini), c.after);
        EXPECT_EQ(LePortaImpressao(), "COM2");
    }
    // A first line shorter than 8 characters is an empty port; an empty choice is refused.
    WriteFile(ini, "[PORTA]");
    EXPECT_EQ(LePortaImpressao(), "");
    TF_PortaImpressao form;
    form.cmbPorta->setCurrentText("");
    // The answer is queued ahead of the click because the message window is modal and is answered
    // while the handler runs.
    modals.answerMessage(platform::mrOk);
    form.b_OKClick();
    EXPECT_EQ(modals.messageTexts(), QStringList{"A porta de impressão não foi selecionada!"});
    EXPECT_EQ(ReadFile(ini), "[PORTA]");
}

// A full disk or a folder that cannot be written: the port choice fails with an error, the form
// stays open and the station's port file keeps what it held.
TEST_F(PortaEGrf, APortFileThatCannotBeWrittenIsKept) {
    const QByteArray anterior = "[PORTA] LPT1\r\n[ComPortLeitor]\r\nPort=COM3\r\n";
    testsupport::SmallDisk disk;
    if (!disk.Available())
        GTEST_SKIP() << disk.Reason().toStdString();
    disk.Put("PORT.INI", anterior);
    // With no space left, new content cannot be stored, so a save that truncated the old file
    // first would lose it. The checks below want the old bytes intact and no partly written extra
    // file beside them.
    disk.FillLeaving(0);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(disk.Path());
    TF_PortaImpressao form;
    form.Show();
    form.cmbPorta->setCurrentText("GENERIC");
    EXPECT_THROW(form.b_OKClick(), platform::EInOutError);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(ReadFile(disk.FilePath("PORT.INI")), anterior);
    EXPECT_EQ(LePortaImpressao(), "LPT1");
    EXPECT_EQ(disk.Files(), QStringList({"PORT.INI"}));
    QDir::setCurrent(previous);
}

TEST_F(PortaEGrf, PreselectsTheLayoutsPackagesAndSelectionButtons) {
    // Layout 1 brings packages 2 and 9, layout 2 brings package 3. Inverting {2, 3} over the four
    // existing packages gives {1, 4}.
    auto form = open({1, 2});
    EXPECT_EQ(selected(*form), (QList<int>{2, 3})); // package 9 is gone; 3 is still found
    EXPECT_TRUE(form->btnConfirmar->isEnabled());
    EXPECT_EQ(form->Q_Layouts.RecordCount(), 2);
    form->b_InverterSelecaoClick();
    EXPECT_EQ(selected(*form), (QList<int>{1, 4}));
    form->b_SelecionarTodosClick();
    EXPECT_EQ(selected(*form), (QList<int>{1, 2, 3, 4}));
    form->b_DesmarcarTodosClick();
    EXPECT_TRUE(selected(*form).isEmpty());
    // Leaving clears the layouts' key.
    form->B_SairClick();
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN WHERE CHAVE = 99").toInt(), 0);
}

TEST_F(PortaEGrf, SendsEachFileToTheFilePortAndRecordsIt) {
    // The port is a plain file path here, so the bytes sent can be read back from it.
    GravaPortaImpressao(cwd.file("zebra.out"));
    // A leftover etiqueta.txt must neither be sent nor survive the run.
    WriteFile(cwd.file("etiqueta.txt"), "old");
    auto form = open({1});
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrOk);
    // Clearing the log after the form is open leaves only the statements of the send itself to be
    // counted: one record for each of the two files of package 2.
    plant.log().clear();
    form->btnConfirmarClick();
    EXPECT_EQ(modals.messageTexts(),
              (QStringList{"Deseja enviar os arquivos selecionados para a impressora ?",
                           "Registros Enviados com Sucesso!"}));
    // The port is a file overwritten by each file: the last one stays.
    EXPECT_EQ(ReadFile(cwd.file("zebra.out")), "~DGHALAL,2,1,F0\r\n");
    EXPECT_FALSE(QFile::exists(cwd.file("etiqueta.txt")));
    const auto records = plant.log().matching("ARQUIVOS_GRF_IMPRESSAO");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].value("ID_ARQUIVOS_GRF"), "21");
    EXPECT_EQ(records[0].value("DESCRICAO_PACOTE"), "SELOS");
    EXPECT_EQ(records[0].value("USUARIO_IMPRESSAO"), "OPERADOR");
    EXPECT_EQ(records[0].value("ESTACAO_TRABALHO"), "DOCA01");
    EXPECT_EQ(records[1].value("NOME_ARQUIVO"), "HALAL.GRF");
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.ARQUIVOS_GRF_IMPRESSAO").toInt(), 2);
    // Key 1 is left holding the packages sent.
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA.CLAUSULA_IN WHERE CHAVE = 1").toInt(), 1);
}

TEST_F(PortaEGrf, GenericAndPrnReachAPrinter) {
    for (const char* porta : {"generic", "PRN"}) {
        SCOPED_TRACE(porta);
        sink.queues.clear();
        sink.jobs.clear();
        GravaPortaImpressao(QString::fromLatin1(porta));
        auto form = open({2});
        modals.answerMessage(platform::mrYes).answerMessage(platform::mrOk);
        form->btnConfirmarClick();
        // A port of "generic" in any case asks for a queue by the name part "GENERIC", while "PRN"
        // passes an empty name part. Neither is treated as a path, so no file called "generic" may
        // appear.
        EXPECT_EQ(sink.queues, QStringList{QString::fromLatin1(porta) == "PRN" ? "" : "GENERIC"});
        EXPECT_EQ(sink.jobs, QList<QByteArray>{"~DGFONTE,2,1,AA\r\n"});
        EXPECT_FALSE(QFile::exists(cwd.file("etiqueta.txt")));
        EXPECT_FALSE(QFile::exists(cwd.file("generic")));
    }
}

TEST_F(PortaEGrf, FailuresAreErrorsAndNeverReportedAsSuccess) {
    // An unwritable port: the error ends the send; nothing is recorded.
    GravaPortaImpressao(cwd.file("no/such/folder/port"));
    auto form = open({1});
    // Only the question gets an answer: the exception leaves the handler before any closing
    // message.
    modals.answerMessage(platform::mrYes);
    EXPECT_THROW(form->btnConfirmarClick(), platform::EInOutError);
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.ARQUIVOS_GRF_IMPRESSAO").toInt(), 0);
    // A printer that refuses the job.
    GravaPortaImpressao("GENERIC");
    sink.failJobs = true;
    modals.answerMessage(platform::mrYes);
    EXPECT_THROW(form->btnConfirmarClick(), platform::Exception);
    EXPECT_EQ(modals.messageTexts().filter("Sucesso").size(), 0);
    // Selected packages without files, and a missing port file.
    sink.failJobs = false;
    // Marks package 4 alone, the last row and the one without files, by editing the dataset
    // directly.
    form->b_DesmarcarTodosClick();
    form->Q_Pacotes.Last();
    form->Q_Pacotes.Edit();
    form->Q_Pacotes.FieldByName("SELECIONADO").SetAsInteger(1);
    form->Q_Pacotes.Post();
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrOk);
    form->btnConfirmarClick();
    EXPECT_EQ(modals.messageTexts().back(), "É Necessário selecionar ao menos um arquivo!");
    // The form stays open and package 4 stays selected, yet the message is now about the port. The
    // port file is therefore read at each click, and its check comes before the one for files.
    QFile::remove(cwd.file("PORT.INI"));
    modals.answerMessage(platform::mrYes).answerMessage(platform::mrOk);
    form->btnConfirmarClick();
    EXPECT_EQ(modals.messageTexts().back(), "A porta de impressão não foi selecionada!");
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.ARQUIVOS_GRF_IMPRESSAO").toInt(), 0);
}

} // namespace
