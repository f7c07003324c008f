// Stock-return box entry: a returned box is checked against the outgoing document it was shipped
// on and its entry lots, weighed or read, and written in one transaction whose labels print only
// after the commit.
#include "receiving/stock_return/RetornoEstoqueCaixa.h"

#include "devices/LabelTestFixture.h"
#include "devices/U_FramePaletizar.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "framework/SomErro.h"
#include "platform/base/Services.h"
#include "platform/data/SchemaNames.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "receiving/support/CommitProbe.h"
#include "support/ScaleFrames.h"

#include <QSqlQuery>
#include <QThread>
#include <atomic>

using namespace plant;
using devicetest::PseudoTerminal;
using labeltest::ReadFile;
using labeltest::WaitJobs;

namespace {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;
const QString kEan = QStringLiteral("7891234500018");

// Records the large-font windows (text, size), the message boxes and the error sounds.
class Recorder : public labeltest::MessageRecorder {
public:
    struct Janela {
        QString texto;
        int tamanho;
    };
    std::vector<Janela> janelas;
    QStringList caixas;
    int sons = 0;
    // The beep callback holds this, so the destructor puts an empty function back; otherwise a
    // later beep would call into a destroyed recorder.
    Recorder() {
        SetBeepFunction([this] { ++sons; });
    }
    ~Recorder() override { SetBeepFunction({}); }
    // Message boxes go to caixas and are answered with 1 at once, so no test stops to wait for an
    // operator.
    std::optional<int> Message(const platform::MessageRequest& request) override {
        caixas << request.text;
        return 1;
    }
    // Forms other than the large-font window are not recorded, but every form still goes on to the
    // base class, which supplies the result.
    std::optional<int> ShowModal(platform::Form& form) override {
        if (auto* janela = dynamic_cast<TF_Mensagem_Expedicao*>(&form))
            janelas.push_back({janela->lblMensagem->text(), janela->lblMensagem->font().pointSize()});
        return labeltest::MessageRecorder::ShowModal(form);
    }
    QStringList textos() const {
        QStringList lista;
        for (const Janela& j : janelas)
            lista << j.texto;
        return lista;
    }
};

// Seeds a small plant for each test: two products, invoices, shipped boxes, a barcode layout and
// label layouts, with tela filled in as the entry screen and estado as the state that outlives one
// entry object. Tests change the fields they are about, read or weigh a box, then inspect the
// database, the SQL log, the printer file and the recorder.
class RetornoEstoqueCaixaTest : public labeltest::LabelEngine {
protected:
    Recorder recorder;
    // Declared after recorder, which it refers to, so it is undone first when the fixture is
    // destroyed.
    platform::ScopedModalHandler recorderScope{recorder};
    // Day 46010 is 19/12/2025 and .5 is noon; the fixed clock keeps the expected dates stable.
    platform::ScopedService<platform::Clock> clock{std::make_unique<platform::FixedClock>(46010.5)};
    platform::ScopedService<platform::Waiter> waits{std::make_unique<platform::RecordingWaiter>()};
    // Given receiving 88, the one tela writes to; tests read visibleAtWrite to see what had been
    // committed when label bytes arrived.
    registrotest::CommitProbe probe{88};
    // A pointer, because the sink can only be built once SetUp has given probe its folder.
    std::unique_ptr<ScopedPrintSink> sink;
    TelaRetornoEstoque tela;
    EstadoRetornoEstoque estado;
    TF_FramePaletizar frame;
    int sonsOk = 0;
    int aposRegistro = 0;

    // The base SetUp comes first because plant and its folder are used from the next line on. The
    // numbers seeded here recur in the expected values, so a change to one of them has to be
    // carried into the tests.
    void SetUp() override {
        LabelEngine::SetUp();
        probe.folder = plant.folder();
        sink = std::make_unique<ScopedPrintSink>(probe);
        plant.session().setValue("EMPRESA", 1);
        plant.exec("INSERT INTO VORKA_VEN.LINHA (SEQUENCIAL_LINHA, ORIGEM, CARNE_COM_OSSO, "
                   "VALIDA_PALLETIZACAO_EXPEDICAO) VALUES (1, 'I', 0, 0), (2, 'T', 1, 0)");
        plant.exec("INSERT INTO VORKA_VEN.EMBALAGEM (CODIGO_EMBALAGEM, PESO_EMBALAGEM) VALUES (3, 0.8)");
        // Product 501 fits 2 boxes on a pallet, which is both the rack count proposed and the
        // point at which a pallet closes, and weighs 20 kg gross, which gives the 3 kg minimum
        // reading. Product 502 exists but no order item carries it, so it serves as the product
        // that is not on the document.
        plant.exec(
            "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_PRODUTO, CODIGO_MATERIAL, "
            "QUANTIDADE_CAIXA_PALLET, UTILIZA_GANCHEIRA, SEQUENCIAL_LINHA, CODIGO_EMBALAGEM, PESO_BRUTO) "
            "VALUES (501, 'PICANHA', 50100, 7, 2, 1, 1, 3, 20), (502, 'COSTELA', 50200, 8, 2, 0, 2, 3, 20)");
        plant.exec(
            "INSERT INTO VORKA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EAN, CODIGO_EMPRESA) VALUES "
            "(501, '7891234500018', 1), (502, '7891234500025', 1)");
        plant.exec(
            "INSERT INTO VORKA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (7, 10, 1), "
            "(8, 10, 0)");
        // Store 20 exists but belongs to company 2, so choosing it for company 1 is refused as not
        // found.
        plant.exec(
            "INSERT INTO VORKA_MAT.ALMOXARIFADO (CODIGO_ALMOXARIFADO, DESCRICAO, CODIGO_EMPRESA) VALUES "
            "(10, 'CAMARA 1', 1), (20, 'OUTRA', 2)");
        // Code 40 and id 4 are the same destination: tela.codigoDestino carries the code, the box
        // row stores the id, and address 900 ends up on the rack record.
        plant.exec(
            "INSERT INTO VORKA_VEN.DESTINO_RECEPCAO_PRODUTO (ID_DESTINO_RECEPCAO_PRODUTO, CODIGO_DESTINO, "
            "ATIVO, ID_ENDERECO_ALMOXARIFADO) VALUES (4, 40, 1, 900)");
        plant.exec("INSERT INTO VORKA_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, TIPO_PROCESSO) "
                   "VALUES (3, 1, 'T')");
        plant.exec("INSERT INTO VORKA_PCP.IDIOMA (ID_IDIOMA, DESCRICAO) VALUES (1, 'PORTUGUES')");
        plant.exec(
            "INSERT INTO VORKA_PCP.PARAMETROS (CODIGO_EMPRESA, LAYOUT_PALLET_HOMOGENEO) VALUES (1, 50)");
        plant.exec(
            "INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO) "
            "VALUES (88, 1, 'N'), (89, 1, 'N')");
        // Invoice 1234 (700) and another invoice (710) of orders 600 and 610; invoice 720 was
        // issued for coupon 30.
        plant.exec(
            "INSERT INTO VORKA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, "
            "NOTA_SAIDA, SITUACAO, ESPECIE, ID_CUPOM) VALUES (700, 600, 1, 1234, 'C', 'NFe', NULL), "
            "(710, 610, 1, 5678, 'C', 'NFe', NULL), (720, 0, 1, 9012, 'C', 'NFe', 30)");
        plant.exec(
            "INSERT INTO VORKA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (600, 1), (610, 1)");
        // Both items are product 501 on different orders, so only the order, not the product,
        // tells a box of invoice 1234 from one of invoice 5678.
        plant.exec("INSERT INTO VORKA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                   "SEQUENCIAL_PRODUTO) VALUES (601, 600, 501), (611, 610, 501)");
        expede("00012345", 601, 1);
        expede("00012346", 601, 2);
        expede("00012347", 601, 3);
        expede("00012348", 601, 4);
        expede("00077777", 601, 5, 1);
        // Item 611 belongs to order 610, hence to invoice 710, so this box fails the check against
        // invoice 700.
        expede("00099999", 611, 6);
        plant.exec("INSERT INTO VORKA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA) VALUES (30, 1)");
        // This lot has no order lot; it reaches invoice 720 through the coupon item and coupon 30,
        // the other route by which a box counts as shipped.
        plant.exec(
            "INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, "
            "QUANTIDADE, DATA_PRODUCAO, EXPEDIDO) VALUES (9555, '00055555', 501, 7.25, 2, 46001, 1)");
        plant.exec("INSERT INTO VORKA_PDV.CUPOM_ITEM (ID_CUPOM_ITEM, ID_CUPOM, ID_LOTE_ENTRADA) VALUES (1, "
                   "30, 9555)");
        // The station's layout of 37-character codes: box, EAN, grams, decimals, date.
        plant.exec("INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, CAMPO_CHAVE) "
                   "VALUES (1, 37)");
        // Positions count from 1 and the last field ends at 35, so the final two characters of the
        // 37 belong to no field. Weight digits 0012500 with 3 decimals mean 12.500 kg.
        plant.exec("INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
                   "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES "
                   "(1, 1, 'NUMERO_CAIXA', 1, 8), (2, 1, 'EAN13', 9, 13), (3, 1, 'PESO_LIQUIDO', 22, 7), "
                   "(4, 1, 'NUMERO_DECIMAIS', 29, 1), (5, 1, 'DATA_PRODUCAO', 30, 6)");
        // Layout 40 is the one named in idLayoutTesteira and prints box number and weight; layout
        // 50 is the pallet layout named in PARAMETROS.
        zplLayout(
            40,
            "SELECT NUMERO_CAIXA, PESO FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA",
            "^XA^FD<<NUMERO_CAIXA>>/<<PESO>>^FS^XZ");
        zplLayout(50, "SELECT ID_PALLET FROM VORKA_PCP.PALLET WHERE ID_PALLET = :ID_PALLET",
                  "^XA^FDP<<ID_PALLET>>^FS^XZ");

        tela.idRecepcao = 88;
        tela.sequencialNotaSaida = 700;
        tela.notaSaida = "1234";
        tela.codigoAlmoxarifado = 10;
        tela.codigoDestino = 40;
        tela.idDestinoRecepcao = 4;
        tela.codigoEmpresa = 1;
        tela.dataRecepcao = 46010;
        tela.idLayoutTesteira = 40;
        tela.idLayoutTendal = 41;
        tela.portaImpressora = port("zebra.prn");
        tela.idioma = "1";
        // The entry object reaches the pallet frame through this pointer. The frame has its own
        // printer port field, so a test that changes the port has to set both.
        tela.frame = &frame;
        frame.porta_impressora = tela.portaImpressora;
    }
    void TearDown() override {
        LabelEngine::TearDown();
        sink.reset();
    }

    // A box shipped on order item Item: its order lot and its entry lot (both Id + 9000).
    void expede(const char* numero, int item, int id, int cancelado = 0) {
        plant.exec("INSERT INTO VORKA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, "
                   "QUANTIDADE, PESO, NUMERO_CAIXA) VALUES (?, ?, 3, 12.5, ?)",
                   {id + 9000, item, numero});
        plant.exec(
            "INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, NUMERO_CAIXA, "
            "SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, TARA_EMBALAGEM, TARA_CAIXA, TARA_TOTAL, DATA_PRODUCAO, "
            "DATA_ABATE, EXPEDIDO, ID_LINHA_PRODUCAO, CANCELADO) VALUES (?, ?, ?, 501, 12.5, 3, 0.2, 0.8, "
            "1.0, 46000, 45990, 1, 5, ?)",
            {id + 9000, id + 9000, numero, cancelado});
    }
    // The 37-character code of a box (date 251201).
    static QString codigo(const QString& numero, int gramas = 12500, const QString& ean = kEan) {
        return numero + ean + QString("%1").arg(gramas, 7, 10, QChar('0')) + "3" + "251201" + "01";
    }
    void liga(RetornoEstoqueCaixa& entrada) {
        entrada.TocaSomOk = [this] { ++sonsOk; };
        entrada.AposRegistro = [this](double) { ++aposRegistro; };
    }
    // Builds a fresh entry object for each code, with tela and estado carried over, and waits for
    // the print jobs before returning, so printer files can be read at once.
    bool le(const QString& code) {
        RetornoEstoqueCaixa entrada(tela, estado);
        liga(entrada);
        const bool ok = entrada.ProcessaCodigoBarras(code);
        EXPECT_TRUE(WaitJobs());
        return ok;
    }
    // Counts receiving 88 only, so rows planted under 89 or 90 do not disturb the result.
    int caixas() {
        return plant
            .value("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = 88")
            .toInt();
    }
    // Weights become text with three decimals, so split weights compare without floating-point
    // noise, and the id order is the order in which the rows were numbered.
    QStringList pesos() {
        QStringList lista;
        QSqlQuery q(plant.host());
        q.exec(platform::MapPlantNames(QStringLiteral(
            "SELECT PESO FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = 88 ORDER BY "
            "ID_ITEM_RECEPCAO_PRODUTO")));
        while (q.next())
            lista << QString::number(q.value(0).toDouble(), 'f', 3);
        return lista;
    }
    // The scale entry form with a product and a typed box number, the scale showing Peso net.
    void pesagem(const QString& numero, double peso) {
        tela.formaEntrada = TelaRetornoEstoque::feBalanca;
        tela.codigoProduto = "50100";
        tela.numeroCaixa = numero;
        tela.pesoBruto = peso;
    }
};

// The document check and the box's entry lots decide, in the order given, before anything is
// written; each refusal is a large-font window with the error sound.
TEST_F(RetornoEstoqueCaixaTest, ReturnedBoxIsCheckedAgainstTheDocumentAndItsLots) {
    struct Case {
        const char* nome;
        std::function<void()> prepara;
        QString codigo;
        QString mensagem; // empty: registered
        int tamanho;
        int linhas; // box rows of the receiving afterwards
    };
    const Case cases[] = {
        {"another document",
         {},
         codigo("00099999"),
         "Atenção!\rCaixa não encontrada no sistema ou não foi expedido para o documento informado!",
         14,
         0},
        {"read twice", [this] { ASSERT_TRUE(le(codigo("00012345"))); }, codigo("00012345"),
         "Atenção!\rEsta Caixa ja foi recepcionada!", 28, 1},
        {"already returned, not shipped again",
         [this] {
             // The return is planted under receiving 89, so this box is refused for an earlier
             // return and not as a repeat within 88, and 88 keeps 0 rows.
             plant.exec("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
                        "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO) VALUES (7001, 89, 501, "
                        "'00012346', 12.5)");
         },
         codigo("00012346"), "Este produto já Retornou ao Estoque!", 28, 0},
        {"cancelled latest lot",
         {},
         codigo("00077777"),
         "Esta caixa está cancelada. Não será possível recepcioná-la!",
         18,
         0},
        {"coupon box", [this] { tela.sequencialNotaSaida = 720; }, codigo("00055555"), {}, 0, 1},
        {"length without layout",
         {},
         "0001234578912345",
         "É necessário parametrizar o Código de Barras no "
         "Parâmetros de Código de Barra!\n\rCódigo de Barras lido "
         "com 16 posições.",
         14,
         0},
        {"validity date required and empty",
         [this] {
             // The refusal needs both flags: the next case sets only dataValidadeVisivel and the
             // same box is accepted.
             tela.dataValidadeVisivel = true;
             tela.obrigaDataValidade = true;
         },
         codigo("00012345"), "Atenção! Informe a Data de Validade!", 22, 0},
        {"validity date empty but not required",
         [this] { tela.dataValidadeVisivel = true; },
         codigo("00012345"),
         {},
         0,
         1},
        {"store of another company, destination unknown",
         [this] {
             tela.codigoAlmoxarifado = 20;
             tela.codigoDestino = 99;
         },
         codigo("00012345"), "Almoxarifado não encontrado ou inativo!", 28, 0},
        {"destination unknown, label language unknown",
         [this] {
             tela.codigoDestino = 99;
             tela.imprimeEtiqueta = true;
             tela.idioma = "9";
         },
         codigo("00012345"), "Destino da Recepção inválido!", 18, 0},
        // Last: it changes the box's lot for good.
        {"negative weight in its lot",
         [this] {
             plant.exec("UPDATE VORKA_PCP.LOTE_ENTRADA SET PESO = -3.5 WHERE NUMERO_CAIXA = '00012345'");
         },
         codigo("00012345"), "Peso do produto deve ser maior que zero!", 26, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // Rows go first, then the lots that entries created, which are the ones with
        // ID_ITEM_RECEPCAO_PRODUTO filled in; the lots seeded by expede leave it null and survive
        // for the next case.
        plant.exec("DELETE FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO");
        plant.exec("DELETE FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL");
        tela.sequencialNotaSaida = 700;
        tela.dataValidadeVisivel = tela.obrigaDataValidade = false;
        tela.codigoAlmoxarifado = 10;
        tela.codigoDestino = 40;
        tela.imprimeEtiqueta = false;
        tela.idioma = "1";
        if (c.prepara)
            c.prepara();
        // Cleared after prepara, so a read made there, as in the read-twice case, does not count
        // in what is asserted.
        recorder.janelas.clear();
        recorder.sons = 0;
        plant.log().clear();
        EXPECT_EQ(le(c.codigo), c.mensagem.isEmpty());
        EXPECT_EQ(caixas(), c.linhas);
        // Must hold after acceptance and refusal alike, so that the next read starts with no
        // leftover input.
        EXPECT_TRUE(estado.vDadosEntrada.isEmpty());
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(recorder.janelas.empty()) << recorder.textos().join("|").toStdString();
            EXPECT_EQ(plant.log().commits(), 1);
            continue;
        }
        ASSERT_EQ(recorder.textos(), QStringList{c.mensagem});
        EXPECT_EQ(recorder.janelas[0].tamanho, c.tamanho);
        EXPECT_EQ(recorder.sons, 1) << "a refusal plays the error sound";
        EXPECT_TRUE(plant.log().matching("INTO /*PRG #000*/ VORKA_VEN.ITEM_RECEPCAO_PRODUTO").empty());
        // Size 22 occurs only in the case of the missing validity date; the absence of a query on
        // NOTA_SAIDA shows it was refused before the document was looked up.
        if (c.tamanho == 22) { // refused before the code is decoded
            EXPECT_TRUE(plant.log().matching("NOTA_SAIDA").empty());
        }
    }
    EXPECT_TRUE(recorder.caixas.isEmpty()) << recorder.caixas.join("|").toStdString();
}

// One box read with labels off: the row takes weight, pieces, tares and dates from the shipped
// box's lot and the store and destination from the header; the rest of the columns are null.
TEST_F(RetornoEstoqueCaixaTest, ReadBoxIsWrittenFromItsShippedLot) {
    // The code claims 99.999 kg and 01/12/2025, while the lot has 12.5 kg and 09/12/2025; the row
    // must show the lot's values.
    ASSERT_TRUE(le(codigo("00012345", 99999)));
    const auto inserts = plant.log().matching("INSERT INTO /*PRG #000*/ VORKA_VEN.ITEM_RECEPCAO_PRODUTO");
    ASSERT_EQ(inserts.size(), 1u);
    const auto& row = inserts[0];
    // Values are compared as logged text, hence the decimal commas and the null marker.
    // FORMA_ENTRADA is L for a read box; the rack test expects B for weighed ones.
    const std::pair<const char*, const char*> esperados[] = {
        {"ID_RECEPCAO_PRODUTO", "88"},
        {"SEQUENCIAL_PRODUTO", "501"},
        {"NUMERO_CAIXA", "00012345"},
        {"CODIGO_ALMOXARIFADO", "10"},
        {"QUANTIDADE", "3"},
        {"PESO", "12,5"},
        {"FORMA_ENTRADA", "L"},
        {"USUARIO", "OPERADOR"},
        {"DATA_PRODUCAO", "09/12/2025"},
        {"ID_DESTINO_RECEPCAO_PRODUTO", "4"},
        {"TARA_EMBALAGEM", "0,2"},
        {"TARA_CAIXA", "0,8"},
        {"TARA_TOTAL", "1"},
        {"DATA_ABATE", "29/11/2025"},
        {"ID_IDIOMA", "<null>"},
        {"SEQUENCIA_RASTREABILIDADE", "<null>"},
        {"BANDA", "<null>"},
        {"ID_RECEPCAO_ITEM_RASTREADO", "<null>"},
        {"SEQUENCIAL_PRODUTO_ORIGEM", "<null>"},
        {"DATA_VALIDADE", "<null>"},
        {"NUMERO_LOTE", "<null>"},
        {"ID_GANCHEIRA", "<null>"},
        {"SIF", "<null>"},
        {"QUANTIDADE_GANCHEIRA", "<null>"},
        {"ETIQUETA_FORNECEDOR", "<null>"},
        {"ID_PALLET", "<null>"},
    };
    for (const auto& [coluna, valor] : esperados)
        EXPECT_EQ(row.value(coluna), valor) << coluna;
    // The insert carries 27 values, one more than the 26 listed above, so a column added or
    // dropped fails here even though it is not named.
    EXPECT_EQ(row.values.size(), 27);
    EXPECT_EQ(plant.log().commits(), 1);
    EXPECT_EQ(sonsOk, 1);
    EXPECT_EQ(aposRegistro, 1);
    EXPECT_FALSE(QFile::exists(port("zebra.prn")));
    EXPECT_TRUE(recorder.janelas.empty()) << recorder.textos().join("|").toStdString();
}

// A box whose lots do not count for the company is known by the EAN of its code, taken
// literally; an EAN that names more than one product is refused. Weight and date then come
// from the code, the tares from the product.
TEST_F(RetornoEstoqueCaixaTest, BoxWithoutLotOfTheCompanyIsKnownByItsEan) {
    // Lot 9004 is tied to a receiving of company 2, so it no longer counts for company 1, while
    // the box stays shipped on invoice 1234 and still passes the document check.
    plant.exec("INSERT INTO VORKA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO) "
               "VALUES (90, 2, 'C')");
    plant.exec("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
               "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO) VALUES (7090, 90, 501, '00012348', 12.5)");
    plant.exec(
        "UPDATE VORKA_PCP.LOTE_ENTRADA SET ID_ITEM_RECEPCAO_PRODUTO = 7090 WHERE ID_LOTE_ENTRADA = 9004");
    const QString naoCadastrado =
        "Código EAN do produto não cadastrado ou parametrizado com quantidade de dígitos "
        "diferente no cadastro de \"Parâmetros de Código de Barras\"!";
    struct Case {
        const char* nome;
        const char* eanProduto502; // the other product's EAN
        QString eanCodigo;
        QString mensagem; // empty: registered as product 501
    };
    // An underscore would match any character in a SQL LIKE, so it must be refused as unknown. The
    // ambiguous case gives product 502 a 14-digit EAN whose last 13 digits are those of product
    // 501, so the code fits both.
    const Case cases[] = {
        {"one product", "7891234500025", kEan, {}},
        {"wildcard in the code", "7891234500025", "78912345000_8", naoCadastrado},
        {"ambiguous", "17891234500018", kEan,
         "O Código EAN 7891234500018 pertence a mais de um produto! Verifique o cadastro de Produtos."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        plant.exec("DELETE FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_RECEPCAO_PRODUTO = 88");
        plant.exec("UPDATE VORKA_VEN.PRODUTO_EAN SET CODIGO_EAN = ? WHERE SEQUENCIAL_PRODUTO = 502",
                   {c.eanProduto502});
        recorder.janelas.clear();
        plant.log().clear();
        EXPECT_EQ(le(codigo("00012348", 12500, c.eanCodigo)), c.mensagem.isEmpty());
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(recorder.textos(), QStringList{c.mensagem});
            EXPECT_EQ(recorder.janelas[0].tamanho, 19);
            EXPECT_EQ(caixas(), 0);
            continue;
        }
        EXPECT_TRUE(recorder.janelas.empty()) << recorder.textos().join("|").toStdString();
        const auto inserts = plant.log().matching("INSERT INTO /*PRG #000*/ VORKA_VEN.ITEM_RECEPCAO_PRODUTO");
        ASSERT_EQ(inserts.size(), 1u);
        EXPECT_EQ(inserts[0].value("SEQUENCIAL_PRODUTO"), "501");
        // Weight 0012500 with 3 decimals is 12.5 and 251201 is 01/12/2025, both from the code. The
        // quantity of 1 shows that the 3 pieces of the lot were not used.
        EXPECT_EQ(inserts[0].value("PESO"), "12,5");
        EXPECT_EQ(inserts[0].value("QUANTIDADE"), "1");
        EXPECT_EQ(inserts[0].value("DATA_PRODUCAO"), "01/12/2025");
        EXPECT_EQ(inserts[0].value("TARA_CAIXA"), "0,8"); // the product's packing
    }
}

// The product typed in the scale entry form must have been shipped on the document; an accepted
// product brings its tare, minimum reading, group and family, arms a new weighing and proposes
// its boxes per pallet as the rack's count when a rack is weighed.
TEST_F(RetornoEstoqueCaixaTest, ProductFieldAcceptsOnlyProductsOfTheDocument) {
    plant.exec(
        "UPDATE VORKA_VEN.PRODUTO SET TARA_PRODUCAO = 0.4, TARA_CARRETILHA = 0.1 WHERE SEQUENCIAL_PRODUTO = "
        "501");
    plant.exec(
        "INSERT INTO VORKA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, CODIGO_GRUPO, CODIGO_FAMILIA) VALUES "
        "(7, 'PICANHA', 2, 3)");
    plant.exec("INSERT INTO VORKA_MAT.GRUPO (CODIGO_GRUPO, DESCRICAO) VALUES (2, 'BOVINOS')");
    plant.exec("INSERT INTO VORKA_MAT.FAMILIA (CODIGO_FAMILIA, DESCRICAO) VALUES (3, 'TRASEIRO')");
    struct Case {
        const char* nome;
        const char* produto;
        const char* nota;
        bool gancheira;
        QString aviso; // empty: accepted
        int spin;
    };
    const Case cases[] = {
        {"shipped", "50100", "1234", false, {}, 1},
        {"shipped, weighed on a rack", "50100", "1234", true, {}, 2},
        {"not on the document", "50200", "1234", false,
         "O Produto informado não foi expedido no documento 1234. Por Favor verifique.", 1},
        {"no document", "50100", "", false,
         "ATENÇÃO! É necessário informar o Número do Documento. Por favor verifique.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        recorder.caixas.clear();
        estado = EstadoRetornoEstoque{};
        tela.formaEntrada = TelaRetornoEstoque::feBalanca;
        tela.codigoProduto = c.produto;
        // In the last case sequencialNotaSaida still holds 700; the empty notaSaida text alone
        // causes the refusal.
        tela.notaSaida = c.nota;
        tela.gancheira = tela.imprimeEtiqueta = c.gancheira;
        // A stale tare of 9 must be replaced by the product's 0.4 + 0.1 = 0.5, and the count of 1
        // must become 2 only when a rack is weighed.
        tela.tara = 9;
        tela.spinGancheira = 1;
        QStringList focos;
        RetornoEstoqueCaixa entrada(tela, estado);
        entrada.Foca = [&focos](const QString& controle) { focos << controle; };
        const ProdutoRetorno produto = entrada.edtProdutoExit();
        EXPECT_EQ(tela.spinGancheira, c.spin);
        if (!c.aviso.isEmpty()) {
            EXPECT_FALSE(produto.aceito);
            EXPECT_EQ(recorder.caixas, QStringList{c.aviso});
            EXPECT_EQ(focos.size(), 1);
            EXPECT_FALSE(estado.vNovaPesagem);
            continue;
        }
        EXPECT_TRUE(recorder.caixas.isEmpty()) << recorder.caixas.join("|").toStdString();
        EXPECT_TRUE(produto.aceito);
        EXPECT_EQ(produto.descricao, "PICANHA");
        EXPECT_DOUBLE_EQ(tela.tara, 0.5);
        EXPECT_DOUBLE_EQ(estado.vPesoMinimoProduto, 3.0); // 15 % of 20 kg gross
        EXPECT_EQ(produto.grupo, "BOVINOS");
        EXPECT_EQ(produto.familia, "TRASEIRO");
        // Comes from the product, so it is set even in the case where tela.gancheira is off.
        EXPECT_TRUE(estado.vUtilizaGancheira);
        EXPECT_TRUE(estado.vNovaPesagem);
        EXPECT_EQ(estado.vCodigoPesagemAntigo.toDouble(), 50100);
    }
}

// The keyboard-wedge reader: a blank entry does nothing; a code is registered and the edit
// gets the focus back.
TEST_F(RetornoEstoqueCaixaTest, KeyboardWedgeReaderRegistersTheCodeTyped) {
    RetornoEstoqueCaixa entrada(tela, estado);
    liga(entrada);
    QStringList focos;
    entrada.Foca = [&focos](const QString& controle) { focos << controle; };
    EXPECT_FALSE(entrada.edtCodBarExit("   "));
    EXPECT_TRUE(focos.isEmpty());
    // The surrounding blanks must be cut before the length picks the layout: with them the text
    // has 40 characters, not 37.
    EXPECT_TRUE(entrada.edtCodBarExit("  " + codigo("00012345") + " "));
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(caixas(), 1);
    EXPECT_EQ(focos.last(), "edtCodBar");
}

// With labels on, the box label of the new row's lot reaches the printer only once the row is
// committed; the row carries the label language.
TEST_F(RetornoEstoqueCaixaTest, LabelBytesReachTheSinkOnlyAfterTheCommit) {
    tela.imprimeEtiqueta = true;
    ASSERT_TRUE(le(codigo("00012345")));
    // The layout's two fields come from the lot created for the new row, with a decimal comma in
    // the weight; the exact match also means that a single label was sent.
    EXPECT_EQ(ReadFile(port("zebra.prn")), QByteArray("^XA^FD00012345/12,5^FS^XZ\r\n"));
    EXPECT_EQ(probe.visibleAtWrite, 1) << "the label printed before its box was committed";
    EXPECT_EQ(plant.log().matching("INTO /*PRG #000*/ VORKA_VEN.ITEM_RECEPCAO_PRODUTO")[0].value("ID_IDIOMA"),
              "1");

    // A language that does not exist stops the box before anything is written.
    tela.idioma = "9";
    recorder.janelas.clear();
    EXPECT_FALSE(le(codigo("00012346")));
    EXPECT_EQ(recorder.textos(), QStringList{"Idioma da Etiqueta a ser Impressa não localizado!"});
    EXPECT_EQ(caixas(), 1);
}

// A net reading must lie strictly between 1 and 300 kg: outside, the weighing is refused with
// its message before any code is built, and the reading keeps nothing to write.
TEST_F(RetornoEstoqueCaixaTest, WeighingOutsideTheAcceptedRangeIsRefused) {
    struct Case {
        double liquido;
        bool aceito;
    };
    const Case cases[] = {{0.8, false}, {300.0, false}, {1.0, false}, {12.0, true}, {299.9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.liquido);
        plant.exec("DELETE FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO");
        plant.exec("DELETE FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL");
        recorder.janelas.clear();
        plant.log().clear();
        RetornoEstoqueCaixa entrada(tela, estado);
        liga(entrada);
        // The scale's reading: stable, gross = net + tare 0.5.
        entrada.objBalanca.PosicaoCaracterEstabilizacao = 1;
        entrada.objBalanca.CaracterPesoEstavel = "E";
        entrada.objBalanca.PosicaoInicioPeso = 3;
        entrada.objBalanca.TamanhoPeso = 6;
        entrada.objBalanca.CasasDecimaisPeso = 3;
        entrada.objBalanca.UtilizaEstabilizacaoBalanca = 1;
        // The weight is passed as 0, so whatever is written must come from the frame read below.
        pesagem("12345", 0);
        tela.tara = 0.5;
        estado.vPesagemLiberada = true;
        // Armed by hand, as neither the product field's check nor an empty-scale frame runs here;
        // a written weighing uses the flag up, so each case sets it again.
        estado.vNovaPesagem = true;
        // For a net 12.0 the gross is 12.5, sent as E 012500: E at position 1 marks it stable, and
        // the weight starts at position 3 with 6 digits, 3 of them decimals. LeituraGenerica then
        // takes off the tare of 0.5. Rounding before formatting avoids losing a gram to binary
        // fractions.
        entrada.LeituraGenerica(QString("E %1").arg(qRound((c.liquido + 0.5) * 1000), 6, 10, QChar('0')));
        EXPECT_NEAR(tela.pesoBruto, c.liquido, 1e-9);
        EXPECT_NEAR(double(estado.vPesoGravar), c.aceito ? c.liquido : 0.0, 1e-9);
        // The lamp reports a stable reading, so it lights even when the weight is out of range.
        EXPECT_TRUE(estado.lampada);
        EXPECT_EQ(entrada.ConfirmaPesagem(), c.aceito);
        EXPECT_TRUE(WaitJobs());
        if (c.aceito) {
            EXPECT_EQ(pesos(), QStringList{QString::number(c.liquido, 'f', 3)});
            EXPECT_TRUE(recorder.janelas.empty()) << recorder.textos().join("|").toStdString();
            continue;
        }
        EXPECT_EQ(caixas(), 0);
        ASSERT_EQ(recorder.janelas.size(), 1u);
        EXPECT_TRUE(recorder.janelas[0].texto.contains("maior que 1 kg e menor que 300 kg"))
            << recorder.janelas[0].texto.toStdString();
        // Neither the product's EAN nor the box was looked up: no code was built.
        EXPECT_TRUE(plant.log().matching("LPAD(TRIM(E.CODIGO_EAN)").empty());
        EXPECT_TRUE(plant.log().matching("CAIXAJALIDA").empty());
    }
}

// A weighed hook rack is split into its boxes: under rule 1 each box's weight is the rack's
// share rounded to 1 decimal, in the code and on every row; under rule 0 the last box takes
// what is left of this weighing. Boxes 2.. get new numbers; one rack row links them.
TEST_F(RetornoEstoqueCaixaTest, HookRackWeighingSplitsIntoBoxes) {
    RetornoEstoqueCaixa montagem(tela, estado);
    // Box 12345 is padded to 8 digits, 2.5 kg becomes 0002500 with 3 decimals, and 251219 is
    // 19/12/2025, the day of both the fixed clock and dataRecepcao. A company prefix of 001
    // lengthens the code from 37 to 40 characters; it is cleared afterwards so the weighings below
    // go back to 37.
    EXPECT_EQ(montagem.CodigoPesagem(12345, kEan, 2.5),
              "00012345" + kEan + "0002500" + "3" + "251219" + "01");
    tela.prefixoEmpresaEtiqueta = "001";
    EXPECT_EQ(montagem.CodigoPesagem(12345, kEan, 2.5).size(), 40);
    tela.prefixoEmpresaEtiqueta.clear();

    struct Case {
        int regra;
        int caixas;
        QStringList esperados;
    };
    // Rule 1 gives 10 / 4 = 2.5 for each box. Rule 0 gives 10 / 3 = 3.333 twice, and the last box
    // gets 10 - 6.666 = 3.334, so the rows add up to the weight on the scale.
    const Case cases[] = {{1, 4, {"2.500", "2.500", "2.500", "2.500"}}, {0, 3, {"3.333", "3.333", "3.334"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regra);
        plant.exec("DELETE FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO");
        plant.exec("DELETE FROM VORKA_PCP.LOTE_ENTRADA WHERE ID_ITEM_RECEPCAO_PRODUTO IS NOT NULL");
        plant.exec("DELETE FROM VORKA_PCP.GANCHEIRA");
        recorder.janelas.clear();
        tela.arredondaPesoGancheira = c.regra;
        tela.gancheira = true;
        tela.imprimeEtiqueta = true;
        // Set anew in each round because the product field's check overwrites it with 2.
        tela.spinGancheira = c.caixas;
        estado.vUtilizaGancheira = true;
        pesagem("12345", 10.0);
        RetornoEstoqueCaixa entrada(tela, estado);
        liga(entrada);
        // The document check runs the product field's check, which proposes the product's 2 boxes
        // a pallet as the rack's count: the weighing still splits into the boxes it was divided by.
        entrada.ProdutoInformado = [&entrada] { entrada.edtProdutoExit(); };
        ASSERT_TRUE(entrada.ConfirmaPesagem());
        ASSERT_TRUE(WaitJobs());
        EXPECT_EQ(pesos(), c.esperados);
        QSqlQuery q(plant.host());
        q.exec(platform::MapPlantNames(
            QStringLiteral("SELECT NUMERO_CAIXA, ID_GANCHEIRA, QUANTIDADE_GANCHEIRA, FORMA_ENTRADA FROM "
                           "VORKA_VEN.ITEM_RECEPCAO_PRODUTO ORDER BY ID_ITEM_RECEPCAO_PRODUTO")));
        QStringList numeros;
        while (q.next()) {
            numeros << q.value(0).toString();
            EXPECT_EQ(q.value(2).toInt(), c.caixas);
            EXPECT_EQ(q.value(3).toString(), "B");
        }
        ASSERT_EQ(numeros.size(), c.caixas);
        // Only the first box keeps the typed number, padded to 8 digits; removeDuplicates
        // returning 0 shows that the numbers are all distinct.
        EXPECT_EQ(numeros[0], "00012345");
        for (int i = 1; i < c.caixas; ++i)
            EXPECT_EQ(numeros[i].size(), 8) << numeros[i].toStdString();
        EXPECT_EQ(numeros.removeDuplicates(), 0);
        EXPECT_EQ(
            plant
                .value("SELECT COUNT(*) FROM VORKA_PCP.GANCHEIRA WHERE ID_ENDERECO_ALMOXARIFADO = 900 AND "
                       "ID_LINHA_PRODUCAO = 5")
                .toInt(),
            1);
        // No box labels on a rack; its label wants the company's rack layout.
        EXPECT_FALSE(QFile::exists(port("zebra.prn")));
        // This window appears although ConfirmaPesagem returned true and the rows are written: a
        // rack label without a layout does not undo the entry.
        EXPECT_EQ(recorder.textos(),
                  QStringList{"É necessário configurar o Layout de Gancheira no Cadastro de "
                              "\"Parâmetros da Produção\"!"});
        EXPECT_EQ(recorder.janelas[0].tamanho, 19);
    }
}

// A failure at the second box of a palletised rack leaves no row, rack, pallet, lot or label.
TEST_F(RetornoEstoqueCaixaTest, AFailureAtBoxTwoLeavesNothing) {
    // With ultimo = 10, box one takes id 11 and box two id 12. The row planted at ultimo + 2
    // already holds that key, so the second insert fails after the first has gone through. It is
    // filed under receiving 89, so caixas() does not count it.
    const int ultimo = static_cast<int>(plant.sequence(QStringLiteral("VORKA_VEN.SQ_ITEM_RECEPCAO_PRODUTO")));
    plant.exec("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
               "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO) VALUES (?, 89, 502, 'OUTRA', 1)",
               {ultimo + 2});
    // The seeded lots remain, so the final count is compared with this start value and not with 0.
    const int lotes = plant.value("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA").toInt();
    tela.arredondaPesoGancheira = 0;
    tela.gancheira = true;
    tela.imprimeEtiqueta = true;
    // With a rack layout set, the absence of the printer file is due to the failure and not to a
    // missing layout.
    tela.layoutGancheira = 40;
    tela.spinGancheira = 3;
    tela.paletizar = tela.painelPaletizar = true;
    frame.PrepararFrame(1, 501, 1, 0, 88, "R");
    estado.vUtilizaGancheira = true;
    pesagem("12345", 10.0);
    plant.log().clear();
    RetornoEstoqueCaixa entrada(tela, estado);
    liga(entrada);
    EXPECT_FALSE(entrada.ConfirmaPesagem());
    ASSERT_TRUE(WaitJobs());
    EXPECT_EQ(caixas(), 0);
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.GANCHEIRA").toInt(), 0);
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.PALLET").toInt(), 0);
    EXPECT_EQ(plant.value("SELECT COUNT(*) FROM VORKA_PCP.LOTE_ENTRADA").toInt(), lotes);
    EXPECT_FALSE(QFile::exists(port("zebra.prn")));
    EXPECT_EQ(plant.log().rollbacks(), 1);
    // The follow-up callback also runs after a failed write, so it is no sign of success.
    EXPECT_EQ(aposRegistro, 1);
    // A failed write is reported in a message box, not in the large-font window used for refusals.
    ASSERT_EQ(recorder.caixas.size(), 1);
    EXPECT_TRUE(recorder.caixas[0].startsWith("Problemas ao Gravar o Item da Recepção!\r"));
}

// The box that fills its pallet closes it in the same transaction; the pallet label prints
// after the commit.
TEST_F(RetornoEstoqueCaixaTest, FullPalletIsClosedAndLabelledAfterTheCommit) {
    tela.paletizar = tela.painelPaletizar = true;
    tela.portaImpressora = port("pallet.prn");
    frame.porta_impressora = tela.portaImpressora;
    frame.PrepararFrame(1, 501, 1, 0, 88, "R");
    ASSERT_TRUE(le(codigo("00012345")));
    const QVariant pallet = plant.value("SELECT ID_PALLET FROM VORKA_PCP.PALLET");
    ASSERT_FALSE(pallet.isNull());
    EXPECT_EQ(plant.value("SELECT SITUACAO FROM VORKA_PCP.PALLET").toString(), "I");
    // Without this the first box's commit would be counted too, and the single commit below would
    // not show that the row and the closing share one transaction.
    plant.log().clear();
    ASSERT_TRUE(le(codigo("00012346")));
    EXPECT_EQ(plant.value("SELECT SITUACAO FROM VORKA_PCP.PALLET").toString(), "C");
    EXPECT_EQ(
        plant.value("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE ID_PALLET = ?", {pallet})
            .toInt(),
        2);
    EXPECT_EQ(plant.log().commits(), 1);
    EXPECT_EQ(ReadFile(port("pallet.prn")), "^XA^FDP" + pallet.toString().toLatin1() + "^FS^XZ\r\n");
    EXPECT_EQ(probe.visibleAtWrite, 2);
}

// The serial reader and the scale on pseudo-terminals: a code read is registered; a stable
// generic frame lights the lamp and, in automatic mode, the weighing is confirmed and written
// with the scale's net weight.
TEST_F(RetornoEstoqueCaixaTest, SerialReaderAndScaleOnPseudoTerminals) {
    PseudoTerminal leitor, balanca;
    // entrada is declared before the ports and packets whose callbacks capture it by reference, so
    // it is destroyed after them.
    RetornoEstoqueCaixa entrada(tela, estado);
    liga(entrada);
    int suspensoes = 0;
    entrada.SuspendeLeitor = [&] { ++suspensoes; };

    platform::ComPort portaLeitor;
    platform::ComDataPacket pacoteLeitor;
    pacoteLeitor.SetComPort(&portaLeitor);
    pacoteLeitor.StartString = QString(QChar(STX));
    pacoteLeitor.StopString = QString(QChar(ETX));
    pacoteLeitor.OnPacket = [&](const QString& texto) { entrada.ComDataPacketLeitorPacket(texto); };
    portaLeitor.SetPort(leitor.path());
    portaLeitor.Open();
    ASSERT_TRUE(portaLeitor.Connected());
    leitor.send(STX + codigo("00012345").toLatin1() + ETX);
    // The code travels through the port and its packet reader, so the test polls the database
    // instead of checking right after send.
    ASSERT_TRUE(devicetest::waitUntil([&] { return caixas() == 1; }));
    EXPECT_EQ(suspensoes, 1);
    EXPECT_TRUE(estado.vDadosEntrada.isEmpty());

    TParametrizacaoPeriferico parametros;
    devicetest::FrameGenerico(parametros);
    entrada.objBalanca.PosicaoCaracterEstabilizacao = std::int16_t(parametros.PosicoesInicioEstab);
    entrada.objBalanca.CaracterPesoEstavel = parametros.CaracterEstab;
    entrada.objBalanca.PosicaoInicioPeso = std::int16_t(parametros.PosicoesInicioPeso);
    entrada.objBalanca.TamanhoPeso = std::int16_t(parametros.TamanhoString);
    entrada.objBalanca.CasasDecimaisPeso = std::int16_t(parametros.NumeroDecimais);
    entrada.objBalanca.UtilizaEstabilizacaoBalanca = std::int16_t(parametros.UtilizaEstabilizacaoBalanca);
    entrada.tempoEspera = 20;
    platform::ComPort portaBalanca;
    platform::ComDataPacket pacoteBalanca;
    pacoteBalanca.SetComPort(&portaBalanca);
    pacoteBalanca.StartString = QString(QChar(STX));
    pacoteBalanca.StopString = QString(QChar(ETX));
    pacoteBalanca.OnPacket = [&](const QString& texto) { entrada.LeituraGenerica(texto); };
    portaBalanca.SetPort(balanca.path());
    portaBalanca.Open();
    ASSERT_TRUE(portaBalanca.Connected());
    pesagem("12346", 0);
    tela.tara = 0.5;
    // No call to ConfirmaPesagem follows in this test: with this flag on, the stable frame has to
    // confirm the weighing by itself.
    tela.pesoAutomatico = true;
    estado.vPesagemLiberada = true;
    estado.vPesoMinimoProduto = 1.0;
    // Empty scale (arms a weighing), a load still moving, then the load stable at 12.5 kg gross.
    for (const char* frame : {"E 000000", "I 012300", "E 012500"})
        balanca.send(STX + QByteArray(frame) + ETX);
    ASSERT_TRUE(devicetest::waitUntil([&] { return caixas() == 2; }));
    EXPECT_EQ(pesos(), (QStringList{"12.500", "12.000"}));
    EXPECT_FALSE(estado.lampada);
    // Writing the box uses up the weighing, so another one has to be armed before the scale can
    // write again.
    EXPECT_FALSE(estado.vNovaPesagem);
    // The cast holds because the fixture installed a RecordingWaiter; it lists tempoEspera three
    // times, matching the three frames sent to the scale port.
    EXPECT_EQ(static_cast<platform::RecordingWaiter&>(platform::waiter()).waits, (QList<int>{20, 20, 20}));
    portaLeitor.Close();
    portaBalanca.Close();
}

} // namespace
