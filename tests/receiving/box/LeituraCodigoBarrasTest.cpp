// Barcode reading on the receiving detail: codes from a serial reader on a pseudo-terminal and
// typed into the code edit by a keyboard-wedge reader, up to the label interpreter they reach;
// the checks before a typed code, the manual code dialog, the traceability dialog and the
// detail's dialogs.
#include "receiving/box/LeituraCodigoBarras.h"

#include "devices/U_FramePaletizar.h"
#include "framework/U_Login.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/data/Query.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Sequencia.h"
#include "receiving/support/RecepcaoFixture.h"
#include "support/PseudoTerminal.h"

#include <QApplication>
#include <QDateEdit>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

using namespace plant;

namespace {

using Detalhe = TF_Recepcao_Produto_Detalhe;

// The operator at the detail: large-font messages with their font size, message boxes, input
// boxes answered from a script, and the forms shown modally (Form answers them; Cancel without).
class Operador : public platform::ModalHandler {
public:
    // Text and font size are copied out of the window, so a test can compare them after the window
    // has gone.
    struct Mensagem {
        QString texto;
        int fonte = 0;
    };
    std::vector<Mensagem> mensagens;
    std::vector<platform::MessageRequest> caixas;
    // Each question is kept as "caption|prompt", so one comparison covers both texts.
    std::vector<QString> perguntas;
    // Answers are used up from the front, one for each input box; when none is left the box counts
    // as cancelled.
    std::deque<QString> respostas;
    std::vector<QString> formularios;
    // Called for forms other than the large-font message, while the caller is still inside
    // ShowModal. A test uses it to act on the open dialog and to choose its modal result.
    std::function<int(platform::Form&)> Form;
    // How long a large-font message stays up, running a nested event loop as the real window
    // does while the operator reads it; 0 answers at once.
    int segura = 0;
    // Runs only when segura is above 0, since a message answered at once has no moment of closing.
    std::function<void()> AoFechar; // runs as a held message closes

    // Answers with the default the caller asked for, so a test sees the path an operator takes by
    // just pressing Enter.
    std::optional<int> Message(const platform::MessageRequest& request) override {
        caixas.push_back(request);
        return request.defaultAnswer;
    }
    // The question is recorded before the queue is looked at, so a test can tell a dialog that was
    // cancelled from one that was never shown.
    std::optional<bool> Input(platform::InputRequest& request) override {
        perguntas.push_back(request.caption + u'|' + request.prompt);
        if (respostas.empty())
            return false;
        request.value = respostas.front();
        respostas.pop_front();
        return true;
    }
    // The file chosen in a file dialog; empty: cancelled.
    QString arquivo;
    std::optional<bool> FileDialog(platform::FileDialogRequest& request) override {
        request.fileName = arquivo;
        return !arquivo.isEmpty();
    }
    // The name is recorded before the form is answered. When one dialog opens another, the outer
    // name therefore comes first in formularios, and message windows are listed there too.
    std::optional<int> ShowModal(platform::Form& form) override {
        formularios.push_back(form.objectName());
        if (auto* m = dynamic_cast<TF_MensagemPadrao*>(&form)) {
            mensagens.push_back({m->lblMsg->text(), m->lblMsg->font().pointSize()});
            if (segura > 0) {
                // The nested loop keeps delivering events, serial data and timers included, while
                // the caller waits for the answer. Without it nothing could arrive during a
                // message and reentrant reading would go untested.
                QEventLoop aberta;
                QTimer::singleShot(segura, &aberta, &QEventLoop::quit);
                aberta.exec();
                if (AoFechar)
                    AoFechar();
            }
            return platform::mrOk;
        }
        return Form ? Form(form) : platform::mrCancel;
    }

private:
    // Must stay the last member: it is then built after the lists and functions that the overrides
    // use, and destroyed before them, so no modal request can meet a half-built or half-destroyed
    // operator.
    platform::ScopedModalHandler scope_{*this};
};

// What reached an interpreter: "caixa" (own labels) or "fornecedor", with the code it read.
struct Entrega {
    QString interprete;
    QString codigo;
    // The member-wise comparison lets tests compare whole vectors of deliveries, which checks
    // their number and order as well as their content.
    bool operator==(const Entrega&) const = default;
};

// Box number, EAN, net weight in grams, decimals, production date, pieces: 37 characters; with
// the plant code "001" after the box number, 40.
const QString kCodigo37 = QStringLiteral("00000011") + QStringLiteral("7891234567890") +
                          QStringLiteral("0012345") + QStringLiteral("3") + QStringLiteral("240131") +
                          QStringLiteral("01");
// The three characters of the plant code push each later field three places to the right, so the
// EAN starts at 12 instead of 9. The box number differs from that of kCodigo37, so the two codes
// cannot be confused.
const QString kCodigo40 = QStringLiteral("00000012") + QStringLiteral("001") +
                          QStringLiteral("7891234567890") + QStringLiteral("0012345") + QStringLiteral("3") +
                          QStringLiteral("240131") + QStringLiteral("01");

// The plant of the receiving tests with the station "BAL01" (its reader "L" or "S" on COM5, a
// pseudo-terminal framing codes with CR LF), the company prefix "001", the read log on, and
// barcode layouts for 37 and 40 characters (the plant's fixed layouts) and for 38, 19 and 6
// characters (a box number only).
struct Leitura : RecepcaoFixture {
    // Declared before pasta, whose initialiser needs the path of this folder.
    QTemporaryDir temp;
    platform::ScopedService<platform::TempFolder> pasta{
        std::make_unique<platform::FixedTempFolder>(temp.path())};
    // The station name must equal the ESTACAO value inserted by the constructor, since the reader
    // settings are stored per station. It also appears as TERMINAL in the read log.
    platform::ScopedService<platform::StationIdentity> estacao{
        std::make_unique<platform::FixedStation>(QString(), QStringLiteral("BAL01"))};
    devicetest::PseudoTerminal leitor;

    // The reader type decides the path under test: "S" opens the serial port, "L" shows the code
    // edit. It is written to the station's row here, so it has to be known before a detail is
    // opened.
    explicit Leitura(const char* tipoLeitor) {
        // Maps COM5, the port named in the station's row, to the pseudo-terminal. The variable has
        // to be set before the detail opens its reader.
        qputenv("PLANT_COM5", leitor.path().toLocal8Bit());
        exec(QStringLiteral("UPDATE VORKA_MAT.ALMOXARIFADO SET CODIGO_EMPRESA = 1"));
        exec(QStringLiteral("INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, "
                            "CODIGO_DESTINO, DESCRICAO, ATIVO) VALUES (1, 10, 'Resfriados', 1)"));
        // The end string is CR LF, built with char(13) and char(10). What the tests send to the
        // terminal must end the same way, or the code would never be complete.
        db.exec(QStringLiteral("INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, "
                               "CODIGO_EMPRESA, PORTA_LEITOR, TIPO_LEITOR, STRING_FIM_LEITOR) "
                               "VALUES (1, 'BAL01', 1, 'COM5', ?, char(13) || char(10))"),
                {QString::fromLatin1(tipoLeitor)});
        exec(QStringLiteral(
            "INSERT INTO VORKA_PCP.PARAMETRO_NUMERO_ETIQUETA (CODIGO_EMPRESA, IMPRIME_EMPRESA) "
            "VALUES (1, 1)"));
        parametro("ATIVA_CONTROLE_LOG_ETIQUETA", 1);
        // Each field is column, position counted from 1, and number of digits. The id of a layout
        // equals its code length, so a test can change the 37-character layout through either
        // ID_PARAMETRO_CODIGO_BARRAS or CAMPO_CHAVE.
        const struct {
            int id;
            int comprimento;
            std::vector<std::tuple<const char*, int, int>> campos;
        } layouts[] = {
            {37,
             37,
             {{"NUMERO_CAIXA", 1, 8},
              {"EAN13", 9, 13},
              {"PESO_LIQUIDO", 22, 7},
              {"NUMERO_DECIMAIS", 29, 1},
              {"DATA_PRODUCAO", 30, 6},
              {"QUANTIDADE", 36, 2}}},
            {40,
             40,
             {{"NUMERO_CAIXA", 1, 8},
              {"CODIGO_FABRICA", 9, 3},
              {"EAN13", 12, 13},
              {"PESO_LIQUIDO", 25, 7},
              {"NUMERO_DECIMAIS", 32, 1},
              {"DATA_PRODUCAO", 33, 6},
              {"QUANTIDADE", 39, 2}}},
            {38, 38, {{"NUMERO_CAIXA", 1, 8}}},
            {19, 19, {{"NUMERO_CAIXA", 1, 8}}},
            {6, 6, {{"NUMERO_CAIXA", 1, 6}}},
        };
        // One counter runs across all the layouts, because the field rows share a single key
        // column.
        int item = 0;
        for (const auto& l : layouts) {
            db.exec(
                QStringLiteral("INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, "
                               "DESCRICAO, CAMPO_CHAVE) VALUES (?, 'Layout', ?)"),
                {l.id, l.comprimento});
            for (const auto& [coluna, posicao, digitos] : l.campos)
                db.exec(QStringLiteral("INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS "
                                       "(ID_ITEM_PARAMETRO_CODIGO_BARRAS, ID_PARAMETRO_CODIGO_BARRAS, "
                                       "COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES (?, ?, ?, ?, ?)"),
                        {++item, l.id, QString::fromLatin1(coluna), posicao, digitos});
        }
    }
    // The environment belongs to the whole process, so a mapping left behind would point a later
    // test at a terminal that no longer exists.
    ~Leitura() { qunsetenv("PLANT_COM5"); }

    // Counts all rows of the log. This works because each fixture starts without reads, so the
    // number is that of the current test case.
    int leiturasRegistradas() {
        return valor(QStringLiteral("SELECT COUNT(*) FROM VORKA.LOG_LEITURA_ETIQUETA")).toInt();
    }

    // Opens receiving 1 (type by the list's index) in the detail and runs Check on it with the
    // operator of the detail; the interpreters record what reaches them.
    // With Login, the list first asks for the password of an entry form other than the reader's,
    // and the proof is given.
    void abre(int tipo, const std::function<void(Detalhe&, Operador&, std::vector<Entrega>&)>& check,
              bool login = false) {
        // The detail is reached the way the application does it: the list is placed on receiving 1
        // and its change button is clicked. The detail is modal, so the check has to run from
        // inside the form handler below.
        auto l = lista(tipo);
        posiciona(*l, 1);
        testsupport::ScriptedModals modais;
        modais.acceptUnscriptedMessages();
        // Scripted before the detail because the password form is shown first.
        if (login)
            modais.onForm([](platform::Form& form) {
                EXPECT_EQ(form.objectName(), "F_Login");
                // Reports the login as successful through the form's own callback; the mrOk
                // returned afterwards only closes the window.
                TF_Login::LoginConectou()(true);
                return platform::mrOk;
            });
        // Guards against a silent pass: if the list never opened the detail, none of the checks
        // would run and no expectation inside them could fail.
        bool mostrou = false;
        modais.onForm([&](platform::Form& form) {
            auto& d = static_cast<Detalhe&>(form);
            mostrou = true;
            std::vector<Entrega> entregas;
            // Both interpreters are replaced by recorders that answer true, so a test ends at the
            // handover of the code and needs no box or product data.
            d.Leitura.EtiquetaCaixa = [&](const QString& codigo) {
                entregas.push_back({QStringLiteral("caixa"), codigo});
                return true;
            };
            d.Leitura.EtiquetaFornecedor = [&](const QString& codigo) {
                entregas.push_back({QStringLiteral("fornecedor"), codigo});
                return true;
            };
            {
                // The inner block limits the operator to the check itself. Its handler is gone
                // before the cleanup below, so messages and forms of the closing detail are
                // answered by modais again.
                Operador operador;
                check(d, operador, entregas);
            }
            // The recorders hold a reference to entregas, which ends with this lambda while the
            // detail lives on. Clearing them keeps a late code from writing to a vector that no
            // longer exists.
            d.Leitura = {};
            // The change button put the table into editing; cancelling drops the pending change
            // before the detail closes.
            l->MainTable->Cancel();
            return platform::mrCancel;
        });
        // The click returns only after the detail has closed, so whatever check did is finished by
        // the next line.
        l->B_Altera->click();
        EXPECT_TRUE(mostrou);
    }
};

// What a keyboard-wedge reader sends: the characters, then Enter.
void digita(Detalhe& d, const QString& texto) {
    // The window is activated and the edit focused first, so that the exit and focus handling of
    // the edit behaves as it does for an operator.
    QApplication::setActiveWindow(&d);
    d.edtCodBar->setFocus(Qt::OtherFocusReason);
    for (const QChar c : texto) {
        // Qt's key codes for letters are those of the capitals, hence toUpper for the key, while
        // the text keeps the case that was typed.
        QKeyEvent tecla(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(d.edtCodBar, &tecla);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(d.edtCodBar, &enter);
    // Lets work that the Enter key queued run before the caller looks at the result.
    QApplication::processEvents();
}

// The serial path reports the length as received. The marker is filled with that count, for
// instance 41 for a 40-character code that still carries its final "A".
const QString kSemLayoutSerial =
    QStringLiteral("É necessário parametrizar o Código de Barras no Parâmetros de "
                   "Código de Barra!\n\rCódigo de Barras lido com %1 posições.");
// The code edit puts this sentence before the actual layout error. The length in it is the one
// after the cut: 37 for a typed code of 38 characters.
QString layoutInvalido(int n, const QString& erro) {
    return QStringLiteral("Parâmetro de Código de Barras de %1 posições inválido!\r").arg(n) + erro;
}

// Where one code ends on one path: the interpreter it reached with the code it read, or the
// message (and its font size) the operator saw.
struct Resultado {
    // A row fills either the first two fields or the last two; a code that reached an interpreter
    // shows no message, and a refused one reaches no interpreter.
    const char* interprete; // nullptr: none
    QString codigo;
    QString mensagem;
    int fonte;
};

} // namespace

// One table of codes through both readers. The edit cuts an extended code and checks its layout,
// drops a final "A" and inner blanks and logs every code; the serial reader takes the code
// whole and logs nothing.
TEST(LeituraCodigoBarras, CodesFromTheSerialReaderAndTheCodeEditReachTheirInterpreter) {
    // Character 38, the last digit of the date, becomes "A" and the length stays 40. With one more
    // character added it is the second form of an extended code, recognised by its 38th character
    // and not by its last.
    const QString sufixo41 = kCodigo40.left(37) + u'A' + kCodigo40.mid(38);
    const struct {
        const char* nome;
        QString codigo;
        int fornecedor;
        // Used to damage one row of the layouts the fixture has just inserted, so each refusal has
        // a single cause.
        const char* ajuste; // SQL run before the detail opens
        // The edit looks up the layout after its cut, so 37 characters plus "A" need the
        // 37-character layout, field by field. A shortened code that is not extended, such as the
        // 19 characters left of 20, only needs a layout of its length.
        Resultado edit;
        // The serial reader looks up the length as it came. A code of 38 characters finds the
        // 38-character layout, which is why damage to layout 37 does not stop it, while 41, 20, 7
        // and 5 characters have none. With the supplier parameter on, a missing layout does not
        // matter on either path.
        Resultado serial;
    } casos[] = {
        {"38 ending A",
         kCodigo37 + u'A',
         0,
         nullptr,
         {"caixa", kCodigo37, {}, 0},
         {"caixa", kCodigo37 + u'A', {}, 0}},
        {"38 not ending A",
         kCodigo37 + u'B',
         0,
         nullptr,
         {"caixa", kCodigo37 + u'B', {}, 0},
         {"caixa", kCodigo37 + u'B', {}, 0}},
        {"41 ending A",
         kCodigo40 + u'A',
         0,
         nullptr,
         {"caixa", kCodigo40, {}, 0},
         {nullptr, {}, kSemLayoutSerial.arg(41), 14}},
        {"41 with the 38th A",
         sufixo41 + u'9',
         0,
         nullptr,
         {"caixa", sufixo41, {}, 0},
         {nullptr, {}, kSemLayoutSerial.arg(41), 14}},
        {"20 ending A",
         QStringLiteral("1234567890123456789A"),
         0,
         nullptr,
         {"caixa", QStringLiteral("1234567890123456789"), {}, 0},
         {nullptr, {}, kSemLayoutSerial.arg(20), 14}},
        {"inner blanks",
         QStringLiteral("123 456"),
         0,
         nullptr,
         {"caixa", QStringLiteral("123456"), {}, 0},
         {nullptr, {}, kSemLayoutSerial.arg(7), 14}},
        {"no layout",
         QStringLiteral("12345"),
         0,
         nullptr,
         {nullptr,
          {},
          QStringLiteral("É Necessário Cadastrar o Parâmetro de Código de Barras de 5 posições!"),
          19},
         {nullptr, {}, kSemLayoutSerial.arg(5), 14}},
        {"37: no layout",
         kCodigo37 + u'A',
         0,
         "DELETE FROM VORKA_PCP.PARAMETRO_CODIGO_BARRAS WHERE CAMPO_CHAVE = 37",
         {nullptr,
          {},
          layoutInvalido(37,
                         QStringLiteral("É necessário parametrizar o Código de Barras de 37 posições no "
                                        "Parâmetros de Código de Barra!\n\rCódigo de Barras lido com 37 "
                                        "posições.\n\rVerifique se o produto possui Código de Barras com 13 "
                                        "posições.")),
          19},
         {"caixa", kCodigo37 + u'A', {}, 0}},
        {"37: no box number",
         kCodigo37 + u'A',
         0,
         "DELETE FROM VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS WHERE ID_PARAMETRO_CODIGO_BARRAS = 37 AND "
         "COLUNA_RELACIONADA = 'NUMERO_CAIXA'",
         {nullptr,
          {},
          layoutInvalido(37, QStringLiteral("É necessário parametrizar a coluna NUMERO_CAIXA.")),
          19},
         {"caixa", kCodigo37 + u'A', {}, 0}},
        {"37: box number of 9 digits",
         kCodigo37 + u'A',
         0,
         "UPDATE VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS SET QTD_DIGITOS = 9 WHERE ID_PARAMETRO_CODIGO_BARRAS "
         "= 37 "
         "AND COLUNA_RELACIONADA = 'NUMERO_CAIXA'",
         {nullptr,
          {},
          layoutInvalido(37,
                         QStringLiteral("O campo NUMERO_CAIXA dever ter posição inicial 1 com 8 dígitos.")),
          19},
         {"caixa", kCodigo37 + u'A', {}, 0}},
        {"37: EAN at 10",
         kCodigo37 + u'A',
         0,
         "UPDATE VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS SET POSICAO = 10 WHERE ID_PARAMETRO_CODIGO_BARRAS = "
         "37 "
         "AND COLUNA_RELACIONADA = 'EAN13'",
         {nullptr,
          {},
          layoutInvalido(37, QStringLiteral("O campo EAN13 dever ter posição inicial 9 com 13 dígitos.")),
          19},
         {"caixa", kCodigo37 + u'A', {}, 0}},
        {"37: no net weight",
         kCodigo37 + u'A',
         0,
         "DELETE FROM VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS WHERE ID_PARAMETRO_CODIGO_BARRAS = 37 AND "
         "COLUNA_RELACIONADA = 'PESO_LIQUIDO'",
         {nullptr,
          {},
          layoutInvalido(37, QStringLiteral("É necessário parametrizar a coluna PESO_LIQUIDO.")),
          19},
         {"caixa", kCodigo37 + u'A', {}, 0}},
        {"37: decimals of 2 digits",
         kCodigo37 + u'A',
         0,
         "UPDATE VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS SET QTD_DIGITOS = 2 WHERE ID_PARAMETRO_CODIGO_BARRAS "
         "= 37 "
         "AND COLUNA_RELACIONADA = 'NUMERO_DECIMAIS'",
         {nullptr,
          {},
          layoutInvalido(
              37, QStringLiteral("O campo NUMERO_DECIMAIS dever ter posição inicial 29 com 1 dígito.")),
          19},
         {"caixa", kCodigo37 + u'A', {}, 0}},
        {"40: no plant code, 8-digit box number",
         kCodigo40 + u'A',
         0,
         "DELETE FROM VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS WHERE ID_PARAMETRO_CODIGO_BARRAS = 40 AND "
         "COLUNA_RELACIONADA = 'CODIGO_FABRICA'",
         {nullptr,
          {},
          layoutInvalido(40,
                         QStringLiteral("O campo NUMERO_CAIXA dever ter posição inicial 1 com 11 dígitos.")),
          19},
         {nullptr, {}, kSemLayoutSerial.arg(41), 14}},
        {"40: EAN at 9",
         kCodigo40 + u'A',
         0,
         "UPDATE VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS SET POSICAO = 9 WHERE ID_PARAMETRO_CODIGO_BARRAS = "
         "40 "
         "AND COLUNA_RELACIONADA = 'EAN13'",
         {nullptr,
          {},
          layoutInvalido(40, QStringLiteral("O campo EAN13 dever ter posição inicial 12 com 13 dígitos.")),
          19},
         {nullptr, {}, kSemLayoutSerial.arg(41), 14}},
        {"supplier label of a length without layout",
         QStringLiteral("SUP 99A"),
         1,
         nullptr,
         {"fornecedor", QStringLiteral("SUP99"), {}, 0},
         {"fornecedor", QStringLiteral("SUP 99A"), {}, 0}},
    };
    // Each case runs once per reader with a new fixture, so changed layouts and log rows never
    // carry over to the next case.
    for (const bool serial : {false, true}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(serial ? "serial: " : "edit: ") + c.nome);
            Leitura f(serial ? "S" : "L");
            f.recepcao(1, "E");
            f.parametro("UTILIZA_LEITURA_ETQ_FORNECEDOR", c.fornecedor);
            // Runs after the constructor has inserted the layouts and before the detail opens.
            if (c.ajuste)
                f.exec(QString::fromLatin1(c.ajuste));
            const Resultado& esperado = serial ? c.serial : c.edit;
            f.abre(0, [&](Detalhe& d, Operador& operador, std::vector<Entrega>& entregas) {
                if (serial) {
                    // A fatal assertion leaves only this lambda, so the cleanup in abre still runs
                    // and the detail is closed.
                    ASSERT_TRUE(d.ComPortLeitor->Connected());
                    EXPECT_FALSE(d.pnlTopoCodBar->isVisible());
                    f.leitor.send(c.codigo.toLatin1() + "\r\n");
                    // Serial data arrives through the event loop, so the test has to wait. Waiting
                    // for a delivery or a message lets a wrong outcome end the wait at once and
                    // show up in the comparisons below.
                    ASSERT_TRUE(devicetest::waitUntil(
                        [&] { return !entregas.empty() || !operador.mensagens.empty(); }));
                    // The flag is set while the reader is held back, so it must be off once a code
                    // is done or the following codes would be dropped.
                    EXPECT_FALSE(d.ComPortLeitor->DiscardNull());
                } else {
                    ASSERT_TRUE(d.pnlTopoCodBar->isVisible());
                    // Typed in lower case although the expected codes are in capitals: the edit
                    // itself has to raise the letters, including the final "a" that the cut looks
                    // for.
                    digita(d, c.codigo.toLower());
                    // Holds for refused codes too: the edit is empty and keeps the focus, so the
                    // next scan does not run into the old text.
                    EXPECT_EQ(d.edtCodBar->text(), QString());
                    EXPECT_EQ(d.focusWidget(), d.edtCodBar);
                }
                // For a refused code the name is null, which gives an empty string, and the vector
                // is not used in the comparison.
                const std::vector<Entrega> uma = {
                    {QString::fromLatin1(esperado.interprete), esperado.codigo}};
                EXPECT_EQ(entregas, esperado.interprete ? uma : std::vector<Entrega>{});
                // Fatal because the lines below index the first message.
                ASSERT_EQ(operador.mensagens.size(), esperado.mensagem.isEmpty() ? 0u : 1u);
                if (!esperado.mensagem.isEmpty()) {
                    EXPECT_EQ(operador.mensagens[0].texto, esperado.mensagem);
                    EXPECT_EQ(operador.mensagens[0].fonte, esperado.fonte);
                }
                // The edit writes its log row even when the code is then refused, so the count is
                // one for each edit case.
                EXPECT_EQ(f.leiturasRegistradas(), serial ? 0 : 1);
            });
            if (!serial) {
                // The log keeps the code before the cut: "123 456" is stored with its blank and an
                // extended code with its "A". The 1 is the receiving opened by abre.
                EXPECT_EQ(f.valor(QStringLiteral(
                                      "SELECT CODBAR || '|' || CHAVE || '|' || TERMINAL || '|' || PROCESSO "
                                      "FROM VORKA.LOG_LEITURA_ETIQUETA"))
                              .toString(),
                          c.codigo.toUpper() + QStringLiteral("|1|BAL01|RECEPCAO"));
            }
        }
    }
}

// The serial reader reads a code that is refused with a message; while the operator reads it the
// next box's code is scanned, and then the reader is silent. That code is read once the message
// is closed.
TEST(LeituraCodigoBarras, SerialCodeScannedDuringARefusalIsReadAfterIt) {
    Leitura f("S");
    f.recepcao(1, "E");
    f.abre(0, [&](Detalhe& d, Operador& operador, std::vector<Entrega>& entregas) {
        ASSERT_TRUE(d.ComPortLeitor->Connected());
        // Keeps the refusal open for 300 milliseconds with events running, long enough for serial
        // data to be handled inside it if the detail allowed that.
        operador.segura = 300;
        // Starts unset so that a message which never closed through AoFechar also fails the last
        // comparison, instead of passing as zero deliveries.
        std::optional<std::size_t> lidasDuranteMensagem;
        operador.AoFechar = [&] { lidasDuranteMensagem = entregas.size(); };
        // Five characters have no layout, which makes this code the refused one; the second has 38
        // and is accepted.
        f.leitor.send("12345\r\n");
        ASSERT_TRUE(devicetest::waitUntil([&] { return !operador.mensagens.empty(); }));
        f.leitor.send(kCodigo37.toLatin1() + "A\r\n");
        ASSERT_TRUE(devicetest::waitUntil([&] { return !entregas.empty(); }));
        EXPECT_EQ(entregas, (std::vector<Entrega>{{QStringLiteral("caixa"), kCodigo37 + u'A'}}));
        // A second message would mean that the next code was refused or that the first was
        // interpreted twice.
        ASSERT_EQ(operador.mensagens.size(), 1u);
        EXPECT_EQ(operador.mensagens[0].texto, kSemLayoutSerial.arg(5));
        EXPECT_EQ(lidasDuranteMensagem, std::size_t(0)) << "a code was read inside the message";
    });
}

// A blank code edit does nothing, not even the read log.
TEST(LeituraCodigoBarras, BlankCodeEditDoesNothing) {
    Leitura f("L");
    f.recepcao(1, "E");
    f.abre(0, [&](Detalhe& d, Operador& operador, std::vector<Entrega>& entregas) {
        // Typing ends with Enter, and the handler is then called directly, so both ways out of the
        // edit are covered.
        digita(d, QStringLiteral("   "));
        d.edtCodBarExit();
        EXPECT_TRUE(entregas.empty());
        EXPECT_TRUE(operador.mensagens.empty());
        EXPECT_EQ(f.leiturasRegistradas(), 0);
    });
}

// The checks before a typed code: boxes received under another invoice number, and a traced box
// still to be received without the module's parameter or without the header's habilitation.
// A serial code skips them.
TEST(LeituraCodigoBarras, TypedCodesAreCheckedAgainstTheInvoiceAndTracedBoxes) {
    // The typed form, with its "A". The traced-box row below stores this same uncut text, so the
    // test expects the check to find the box before the code is shortened.
    const QString codigo = kCodigo37 + u'A';
    const struct {
        const char* nome;
        // The header carries invoice 555, so 555 agrees with the box already received and 777
        // contradicts it. With 0 no row is inserted and there is nothing to compare.
        int notaGravada; // 0: no box with an invoice number
        bool rastreada;
        int parametroRastreado;
        const char* mensagem; // nullptr: the code is read
        platform::MsgDlgType tipo;
        // The refusals differ in what they leave behind: the missing module parameter keeps the
        // typed code in the edit, the other two clear it.
        bool editLimpo;
    } casos[] = {
        {"same invoice", 555, false, 0, nullptr, platform::MsgDlgType::Information, true},
        {"another invoice", 777, false, 0,
         "Atenção! Itens foram recepcionados com o número de documento 777 ! Somente será permitido "
         "recepcionar com este número de documento!",
         platform::MsgDlgType::Error, true},
        {"traced box, module without traced transfers", 0, true, 0,
         "Operação não permitida! Para realizar a recepção de produtos rastreados é necessário selecionar o "
         "parâmetro comercial \"Utiliza Transferência de Produtos Rastreados\"",
         platform::MsgDlgType::Information, false},
        {"traced box without habilitation", 0, true, 1,
         "Operação não permitida! Para realizar Recepção de Produtos Rastreados é necessário informar a "
         "Habilitação.",
         platform::MsgDlgType::Information, true},
    };
    for (const bool serial : {false, true}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(serial ? "serial: " : "edit: ") + c.nome);
            Leitura f(serial ? "S" : "L");
            f.recepcao(1, "E");
            // The fixture has this one receiving only, so the update needs no condition.
            f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET NUMERO_NOTA_ENTRADA = 555"));
            f.parametro("UTILIZA_TRANSF_PROD_RASTREADO", c.parametroRastreado);
            if (c.notaGravada)
                f.db.exec(
                    QStringLiteral("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
                                   "ID_RECEPCAO_PRODUTO, NUMERO_NOTA_ENTRADA) VALUES (1, 1, ?)"),
                    {c.notaGravada});
            // A row for this box with slaughter data makes it a traced box still to be received.
            // The receiving has no habilitation, so the module parameter alone decides which of
            // the two messages comes.
            if (c.rastreada)
                f.db.exec(QStringLiteral(
                              "INSERT INTO VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO "
                              "(ID_CONSISTENCIA_ITEM_RECEPCAO, NUMERO_CAIXA, SEQUENCIA_ABATE, DATA_ABATE, "
                              "ID_ESPECIE, SEXO, ID_IDADE, DIA, BANDA) VALUES (1, ?, 7, 46000, 1, 'M', "
                              "2, 3, 1)"),
                          {codigo});
            f.abre(0, [&](Detalhe& d, Operador& operador, std::vector<Entrega>& entregas) {
                // The serial path gets the same data and has to deliver the code in all four cases
                // without a message box.
                if (serial) {
                    f.leitor.send(codigo.toLatin1() + "\r\n");
                    ASSERT_TRUE(devicetest::waitUntil([&] { return !entregas.empty(); }));
                    EXPECT_TRUE(operador.caixas.empty());
                    return;
                }
                // Sets the text and calls the exit handler directly, so that the checks are tested
                // without key or focus handling.
                d.edtCodBar->setText(codigo);
                platform::Guarded([&] { d.edtCodBarExit(); });
                if (!c.mensagem) {
                    EXPECT_EQ(entregas.size(), 1u);
                    EXPECT_TRUE(operador.caixas.empty());
                    return;
                }
                // The refusal has to come before the interpretation; a message shown after the
                // code was handed over would be too late.
                EXPECT_TRUE(entregas.empty());
                ASSERT_EQ(operador.caixas.size(), 1u);
                EXPECT_EQ(operador.caixas[0].text, QString::fromUtf8(c.mensagem));
                EXPECT_EQ(operador.caixas[0].type, c.tipo);
                EXPECT_EQ(d.edtCodBar->text().isEmpty(), c.editLimpo);
            });
        }
    }
}

// Shift+Ctrl+R on the reader entry form asks for a code and interprets it as typed; a blank
// answer does nothing.
TEST(LeituraCodigoBarras, ManualCodeDialogOnlyOnTheReaderEntryForm) {
    const struct {
        const char* nome;
        bool leitor;
        // "abc 123A" loses its blank and its final "A" and becomes "abc123", which fits the
        // 6-character layout. The letters stay small, since the capitals come from the code edit
        // and not from the interpretation.
        const char* resposta;
        bool pergunta;
        const char* lido; // nullptr: nothing read
    } casos[] = {
        {"code", true, "abc 123A", true, "abc123"},
        {"blank answer", true, "   ", true, nullptr},
        {"scale entry form", false, "1234567890123456789A", false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Leitura f("L");
        f.recepcao(1, "E");
        f.abre(0, [&](Detalhe& d, Operador& operador, std::vector<Entrega>& entregas) {
            // Index 1 selects an entry form other than the reader's, where the shortcut must do
            // nothing.
            if (!c.leitor)
                d.rgFormaEntrada->SetItemIndex(1);
            // Queued even when no question is expected. The answer of the scale case would be a
            // readable code of 19 characters after the cut, so an empty result proves that the
            // dialog was not shown.
            operador.respostas.push_back(QString::fromLatin1(c.resposta));
            QApplication::setActiveWindow(&d);
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_R, Qt::ShiftModifier | Qt::ControlModifier);
            // Sent to the form and not to the edit, because the shortcut belongs to the whole
            // screen.
            QApplication::sendEvent(&d, &tecla);
            EXPECT_EQ(operador.perguntas,
                      c.pergunta
                          ? std::vector<QString>{"Recepção Manual - Código de Barras|Código de Barras:"}
                          : std::vector<QString>{});
            const std::vector<Entrega> uma = {{QStringLiteral("caixa"), QString::fromLatin1(c.lido)}};
            EXPECT_EQ(entregas, c.lido ? uma : std::vector<Entrega>{});
        });
    }
}

// The cut of a read code and the fixed layout of the extended codes, without the screen.
TEST(LeituraCodigoBarras, CutAndExtendedLayoutCheck) {
    const struct {
        QString codigo;
        QString cortado;
        // The length of a recognised extended code after the cut, 37 or 40, or 0 for an ordinary
        // code. It tells the caller whether the fixed layout has to be checked; "ABCA" is
        // shortened as well but gives 0.
        int estendido;
    } cortes[] = {
        {kCodigo37 + u'A', kCodigo37, 37},
        {u' ' + kCodigo37 + QStringLiteral("A "), kCodigo37, 37},
        {kCodigo37 + u'X', kCodigo37 + u'X', 0},
        {kCodigo40 + u'A', kCodigo40, 40},
        {kCodigo40.left(37) + u'A' + kCodigo40.mid(38) + u'7', kCodigo40.left(37) + u'A' + kCodigo40.mid(38),
         40},
        {kCodigo40 + u'7', kCodigo40 + u'7', 0},
        {QStringLiteral("ABCA"), QStringLiteral("ABC"), 0},
        {QStringLiteral("A"), QString(), 0},
        {QStringLiteral("AB"), QStringLiteral("AB"), 0},
    };
    for (const auto& c : cortes) {
        SCOPED_TRACE(c.codigo.toStdString());
        // Blanks at the ends go before the length is judged, so a code of 38 characters with a
        // blank on either side is still recognised. A lone "A" leaves an empty code.
        const CodigoCortado r = CortaCodigoLido(c.codigo);
        EXPECT_EQ(r.codigo, c.cortado);
        EXPECT_EQ(r.estendido, c.estendido);
    }

    // Holds only the columns that the layout check looks at. The production date is left out on
    // purpose: the cut of a missing column is tested with it further down.
    const LayoutCodigoBarras fixo40{{{"NUMERO_CAIXA", 1, 8},
                                     {"CODIGO_FABRICA", 9, 3},
                                     {"EAN13", 12, 13},
                                     {"PESO_LIQUIDO", 25, 7},
                                     {"NUMERO_DECIMAIS", 32, 1}}};
    // The other accepted form of the 40-character layout: box number and plant code read as one
    // field, 8 + 3 = 11 digits, so the EAN still starts at 12.
    LayoutCodigoBarras onze = fixo40;
    onze.campos.erase(onze.campos.begin() + 1);
    onze.campos[0].digitos = 11;
    const struct {
        const char* nome;
        // The rows with a layout written in place rely on the array keeping those temporaries
        // alive, as brace initialisation of an aggregate does.
        const LayoutCodigoBarras& layout;
        // Whether the plant prints the company prefix. It matters for the 11-digit box number,
        // which is accepted with it and left unchecked without it.
        bool prefixo;
        const char* erro;
    } verificacoes[] = {
        {"plant code with the prefix", fixo40, true, ""},
        {"plant code without the prefix", fixo40, false, ""},
        {"11-digit box number with the prefix", onze, true, ""},
        {"11-digit box number without the prefix is not checked", onze, false, ""},
        {"11-digit box number beside a plant code",
         LayoutCodigoBarras{{{"NUMERO_CAIXA", 1, 11},
                             {"CODIGO_FABRICA", 9, 3},
                             {"EAN13", 12, 13},
                             {"PESO_LIQUIDO", 25, 7},
                             {"NUMERO_DECIMAIS", 32, 1}}},
         true, "O campo NUMERO_CAIXA dever ter posição inicial 1 com 8 dígitos."},
        {"decimals missing",
         LayoutCodigoBarras{{{"NUMERO_CAIXA", 1, 8}, {"EAN13", 12, 13}, {"PESO_LIQUIDO", 25, 7}}}, false,
         "É necessário parametrizar a coluna NUMERO_DECIMAIS."},
    };
    for (const auto& v : verificacoes) {
        SCOPED_TRACE(v.nome);
        // An empty text means that the layout is accepted; otherwise the result is the first error
        // found, without the sentence the code edit puts before it.
        EXPECT_EQ(VerificaLayoutEstendido(v.layout, 40, v.prefixo), QString::fromUtf8(v.erro));
    }

    EXPECT_EQ(fixo40.corta(kCodigo40, u"EAN13"), QStringLiteral("7891234567890"));
    // A column that the layout does not have gives an empty text and no error, so callers can ask
    // for optional fields.
    EXPECT_EQ(fixo40.corta(kCodigo40, u"DATA_PRODUCAO"), QString());
    // The cut stops at the end of the code: five digits from position 4 of "12345" give "45".
    // Position 0 counts as 1, and a length of 0 gives nothing.
    EXPECT_EQ(CortaCampo(QStringLiteral("12345"), 4, 5), QStringLiteral("45"));
    EXPECT_EQ(CortaCampo(QStringLiteral("12345"), 0, 2), QStringLiteral("12"));
    EXPECT_EQ(CortaCampo(QStringLiteral("12345"), 2, 0), QString());
}

TEST(LeituraCodigoBarras, RetornaValorTakesTheLastCompletePair) {
    const struct {
        const char* texto;
        const char* inicio;
        const char* fim;
        // A closing mark without an opening one before it is skipped, as in "x]a[12]b[34]", and an
        // opening mark that never closes is ignored, so "[1][2" gives "1". An empty pair and a
        // missing pair both give an empty text.
        const char* valor;
    } casos[] = {
        {"x]a[12]b[34]", "[", "]", "34"},
        {"[12", "[", "]", ""},
        {"]]", "[", "]", ""},
        {"\x02+001.250kg\x03", "\x02", "\x03", "+001.250kg"},
        {"[]", "[", "]", ""},
        {"[1][2", "[", "]", "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Called on the class, so the extraction needs no open detail. Latin-1 keeps the control
        // characters 2 and 3 as they are.
        EXPECT_EQ(Detalhe::RetornaValor(QString::fromLatin1(c.inicio), QString::fromLatin1(c.fim),
                                        QString::fromLatin1(c.texto)),
                  QString::fromLatin1(c.valor));
    }
}

// The traceability dialog: created with the detail; its date comes from the detail, else the
// receiving's earliest traced slaughter date, else the server's day, and goes back at close;
// Enter moves from the sequence to the band and ends the dialog from the band; a band other than
// 1 or 2 is refused.
TEST(LeituraCodigoBarras, TraceabilityDialogDateAndBand) {
    Leitura f("L");
    f.recepcao(1, "E");
    // The row of receiving 2 has the earliest date of all, 45990. The dialog must show 46001, so
    // the search has to be limited to the open receiving.
    f.exec(QStringLiteral(
        "INSERT INTO VORKA_PCP.RECEPCAO_ITEM_RASTREADO (ID_RECEPCAO_ITEM_RASTREADO, "
        "ID_RECEPCAO_PRODUTO, DATA_ABATE) VALUES (1, 1, 46003), (2, 1, 46001), (3, 2, 45990)"));
    f.abre(0, [&](Detalhe& d, Operador& operador, std::vector<Entrega>&) {
        TF_Recepcao_Produto_Sequencia* s = d.F_Recepcao_Produto_Sequencia;
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Caption(), "Rastreabilidade");
        EXPECT_EQ(s->Edit_Banda->text(), "1");
        const struct {
            const char* nome;
            // 0 stands for no date in the detail and makes the dialog look for the earliest traced
            // one; 46005 is kept although earlier traced dates exist.
            platform::TDateTime antes;
            const char* banda;
            // What the dialog has decided after Enter on the band. mrNone means that it stays
            // open, which is how a refused band shows.
            int resultado;
            platform::TDateTime mostrada;
            int recusas;
        } casos[] = {
            {"earliest traced date", 0, "2", platform::mrOk, 46001, 0},
            {"the detail's date", 46005, "1", platform::mrOk, 46005, 0},
            {"band 3 refused", 46005, "3", platform::mrNone, 46005, 1},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            // The dialog and the operator serve all the cases, so the boxes of an earlier case
            // have to go before the refusals are counted.
            operador.caixas.clear();
            // Set anew for each case, because closing the dialog in the previous one wrote its own
            // date here.
            d.v_dataAbate = c.antes;
            // Runs inside the ShowModal call below, after the dialog has taken its date and before
            // it gives it back, so this is the only place where the shown date and the key
            // handling can be observed.
            operador.Form = [&](platform::Form& form) {
                EXPECT_EQ(&form, s);
                EXPECT_EQ(platform::FromQDate(s->cxDataAbate->date()), c.mostrada);
                QApplication::setActiveWindow(s);
                s->Edit_Sequencia->setFocus();
                s->Edit_Sequencia->setText(QStringLiteral("12"));
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                QApplication::sendEvent(s->Edit_Sequencia, &enter);
                EXPECT_EQ(QApplication::focusWidget(), s->Edit_Banda);
                s->Edit_Banda->setText(QString::fromLatin1(c.banda));
                QApplication::sendEvent(s->Edit_Banda, &enter);
                EXPECT_EQ(s->ModalResult(), c.resultado);
                // A date that no case starts with, entered after the keys. Finding it in the
                // detail afterwards proves that the date is copied at close and not at show.
                s->cxDataAbate->setDate(QDate(2025, 12, 20));
                // Cancelled on purpose: the date goes back to the detail whatever the result, even
                // after a refused band.
                return platform::mrCancel;
            };
            s->ShowModal();
            EXPECT_EQ(operador.caixas.size(), size_t(c.recusas));
            if (c.recusas) {
                EXPECT_EQ(operador.caixas[0].text, "Valor inválido! Informar 1 = 'A' ou 2 = 'B'.");
            }
            EXPECT_EQ(d.v_dataAbate, platform::FromQDate(QDate(2025, 12, 20)));
        }
    });
}

// The detail's dialogs: "&Detalhes" opens the received boxes with the reader held, the label
// quantity's "&Detalhe" does the same, and "&Estornar" opens the reversal screen, which reads the
// serial reader while the detail lets go of it.
TEST(LeituraCodigoBarras, DetailButtonsOpenTheirDialogs) {
    // The serial reader is needed because the test watches how the detail holds, releases and
    // reopens its port.
    Leitura f("S");
    f.recepcao(1, "E");
    f.abre(0, [&](Detalhe& d, Operador& operador, std::vector<Entrega>&) {
        bool retido = false;
        bool estornoComLeitor = false;
        // The state of the reader is sampled while each dialog is open; after the click returns it
        // has already been put back.
        operador.Form = [&](platform::Form& form) {
            if (form.objectName() == QLatin1String("F_Recepcao_Produto_Detalhe_Item"))
                retido = d.ComPortLeitor->DiscardNull();
            // Both conditions are read at the same moment: the reversal screen has its own port
            // object open while the detail's is closed, since they share one reader.
            if (form.objectName() == QLatin1String("F_Recepcao_Produto_Estornar"))
                estornoComLeitor =
                    form.findChild<platform::ComPort*>()->Connected() && !d.ComPortLeitor->Connected();
            // Clicks from inside the open quantity dialog, so the item dialog opens on top of it
            // and this function is entered a second time before the first call returns.
            if (form.objectName() == QLatin1String("F_Recepcao_Produto_Quantidade_Etiqueta"))
                form.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
            return platform::mrCancel;
        };
        d.b_Detalhe->click();
        EXPECT_TRUE(retido);
        // Once the dialog closes the reader has to listen again, or the station would ignore every
        // later scan.
        EXPECT_FALSE(d.ComPortLeitor->DiscardNull());
        d.MostraQuantidadeEtiqueta();
        d.btnEstornar->click();
        EXPECT_TRUE(estornoComLeitor);
        // The detail takes its port back after the reversal screen is done with it.
        EXPECT_TRUE(d.ComPortLeitor->Connected());
        EXPECT_EQ(
            operador.formularios,
            (std::vector<QString>{"F_Recepcao_Produto_Detalhe_Item", "F_Recepcao_Produto_Quantidade_Etiqueta",
                                  "F_Recepcao_Produto_Detalhe_Item", "F_Recepcao_Produto_Estornar"}));
    });
}

// A storage return by file: the warehouse check at show offers the import, and the import button
// reads the warehouse's return file (CR LF lines) and puts every box code through the code
// interpretation, as if read at the station.
TEST(LeituraCodigoBarras, StorageReturnFileCodesGoThroughTheCodeInterpretation) {
    Leitura f("L");
    f.recepcao(1, "A", "N", 0, 0, 0, "A");
    f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET NUMERO_NOTA_ENTRADA = 77010"));
    // Entity 100 stores by file; its return lines: "TIPO" 2, "CODIGO_BARRA" 38, "PESO" 7.
    f.exec(QStringLiteral("INSERT INTO VORKA_VEN.ARMAZEM_EXPORTACAO (ID_ARMAZEM_EXPORTACAO, CODIGO_ENTIDADE, "
                          "FORMA_INTEGRACAO, ID_LAYOUT_INTEGRACAO_RET_RF) VALUES (1, 100, 'A', 7)"));
    // The rows form a chain: the storage entity names layout 7, record 70 belongs to layout 7, and
    // the three fields belong to record 70. If one link is missing, the return file cannot be
    // split.
    f.exec(QStringLiteral(
        "INSERT INTO VORKA_VEN.LAYOUT_IMP_REGISTRO (ID_LAYOUT_IMP_REGISTRO, ID_LAYOUT_IMP) VALUES (70, 7)"));
    // Positions count from 1 and leave no gaps: 2 characters of type, the code at 3 to 40 and the
    // weight at 41 to 47. The lines written below have to keep these widths.
    f.exec(
        QStringLiteral("INSERT INTO VORKA_VEN.LAYOUT_IMP_CAMPO (ID_LAYOUT_IMP_CAMPO, ID_LAYOUT_IMP_REGISTRO, "
                       "NOME, POSICAO_INICIAL, TAMANHO) VALUES (1, 70, 'TIPO', 1, 2), "
                       "(2, 70, 'CODIGO_BARRA', 3, 38), (3, 70, 'PESO', 41, 7)"));
    // Changes the last digit of the box number only, from 00000011 to 00000019, so the two codes
    // can be told apart while both fit the same layout.
    const QString segundo = kCodigo37.left(7) + u'9' + kCodigo37.mid(8);
    QFile arquivo(f.temp.filePath(QStringLiteral("retorno.txt")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // The 37-character code and its "A" fill the field of 38 exactly, followed by seven digits of
    // weight.
    arquivo.write("AA" + kCodigo37.toLatin1() + "A0012345\r\n");
    // A line whose code field is blank: it must deliver nothing, yet it is counted in the
    // progress.
    arquivo.write("BB" + QByteArray(38, ' ') + "0000000\r\n");
    arquivo.write("AA" + segundo.toLatin1() + "A0012345\r\n");
    // Closing writes out what is still buffered; the import opens the file by name and would
    // otherwise find it incomplete.
    arquivo.close();
    f.abre(
        5,
        [&](Detalhe& d, Operador& operador, std::vector<Entrega>& entregas) {
            // Asks whether the panel would be visible within the detail, so the answer does not
            // depend on the detail itself being shown on the screen.
            EXPECT_TRUE(d.pnlImportacaoProdutosArmazenagem->isVisibleTo(&d));
            operador.arquivo = arquivo.fileName();
            d.btnRecepcaoProdutoArmazenagem->click();
            // The codes arrive in file order and without their "A", which shows that they went
            // through the same cut as a typed code.
            EXPECT_EQ(entregas, (std::vector<Entrega>{{QStringLiteral("caixa"), kCodigo37},
                                                      {QStringLiteral("caixa"), segundo}}));
            EXPECT_TRUE(operador.mensagens.empty());
            EXPECT_EQ(d.lbInformation->text(), "Importando os dados do arquivo...");
            // Three of three: the bar counts lines and not codes, so the blank one is included.
            EXPECT_EQ(d.ggProgresso->value(), 3);
            EXPECT_EQ(d.ggProgresso->maximum(), 3);
        },
        true);
}

// While the palletising panel is shown, F8 and F7 press the frame's pallet-label and addressing
// buttons when they are enabled; without the panel, or with the button disabled, nothing happens.
TEST(LeituraCodigoBarras, PalletKeysOnlyWhileThePalletisingPanelIsShown) {
    const struct {
        const char* nome;
        // Panel and button are varied one at a time, so each case without effect has a single
        // reason.
        bool painel;
        bool habilitado;
        int tecla;
        const char* caixa;      // the frame's message box, or nullptr
        const char* formulario; // a screen shown, or nullptr
    } casos[] = {
        {"F8", true, true, Qt::Key_F8,
         "Atenção! Somente é possível realizar a Impressão de Pallets Completos/Encerrados.", nullptr},
        {"F8 without the panel", false, true, Qt::Key_F8, nullptr, nullptr},
        {"F8 with the button disabled", true, false, Qt::Key_F8, nullptr, nullptr},
        {"F7", true, true, Qt::Key_F7, nullptr, "F_EnderecamentoPallet"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Leitura f("L");
        f.recepcao(1, "E");
        f.abre(0, [&](Detalhe& d, Operador& operador, std::vector<Entrega>&) {
            // Set directly, so the test needs no receiving that is configured for palletising.
            d.pnlPaletizar->setVisible(c.painel);
            // Both buttons get the same state, so the outcome depends on the key and not on which
            // button happened to be enabled.
            for (QPushButton* b :
                 {d.F_FramePaletizar1->btnEtiquetaPallet, d.F_FramePaletizar1->btnEnderecarPallet})
                b->setEnabled(c.habilitado);
            QKeyEvent tecla(QEvent::KeyPress, c.tecla, Qt::NoModifier);
            // Sent to the form, which has to pass the key on to the frame's button itself.
            QApplication::sendEvent(&d, &tecla);
            QStringList caixas;
            for (const auto& m : operador.caixas)
                caixas << m.text;
            EXPECT_EQ(caixas, c.caixa ? QStringList{QString::fromUtf8(c.caixa)} : QStringList{});
            // Without an expected screen the name is empty and must match none of the recorded
            // ones.
            EXPECT_EQ(std::count(operador.formularios.begin(), operador.formularios.end(),
                                 QString::fromLatin1(c.formulario)),
                      c.formulario ? 1 : 0);
        });
    }
}
