// The order of the checks of an own box label on the receiving detail: a reading with two faults
// at once shows only the message of the check that comes first, and nothing is written.
#include "platform/base/DateTime.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Sequencia.h"
#include "receiving/support/LeituraEtiquetaFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace plant;

namespace {

// The list's type indexes of the receiving types read here.
enum IndiceLista { kTransferencia = 0, kTriangular = 2, kCompra = 3, kRastreado = 4 };

// The plant's code: box number, EAN, weight in grams, "3", date "YYMMDD", "01", "A".
QString Codigo38(const char* caixa, const char* ean, const char* peso) {
    // The three arguments must be 8, 13 and 7 characters wide, because nothing pads them and a
    // short one shifts every later field. The fixed tail adds 10, giving 38: the "3" falls on
    // position 29, the date 240131 (31 January 2024) on 30 to 35, "01" on 36 and 37, and "A" on
    // 38.
    return QString::fromLatin1(caixa) + QString::fromLatin1(ean) + QString::fromLatin1(peso) + "3240131" +
           "01A";
}

// Layouts of 7, 8 and 38 characters (the 7-character one expects an 8-digit box number),
// products 301 (moved by the line) and 303 (moved by hand) with their EANs.
struct LeituraOrdem : LeituraEtiquetaFixture {
    // Shared by all the layout calls of one fixture so that the field rows get distinct ids: 1 for
    // the 7-character layout, 2 for the 8-character one and 3 to 6 for the 38-character one.
    int proximoCampo = 1;

    // Writes one parameter row for a code length and one item row per field. Each tuple gives the
    // column name, the position counted from 1 and the number of digits.
    void layout(int tamanho, std::initializer_list<std::tuple<const char*, int, int>> campos) {
        // The single arg call replaces both %1 markers, so the length serves as the row's id and
        // as its key; a second layout of the same length would reuse that id.
        f.exec(QStringLiteral("INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, "
                              "DESCRICAO, CAMPO_CHAVE) VALUES (%1, 'Caixa', %1)")
                   .arg(tamanho));
        for (const auto& [coluna, posicao, digitos] : campos)
            f.exec(QStringLiteral(
                       "INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
                       "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES "
                       "(%1, %2, '%3', %4, %5)")
                       .arg(proximoCampo++)
                       .arg(tamanho)
                       .arg(QString::fromLatin1(coluna))
                       .arg(posicao)
                       .arg(digitos));
    }

    LeituraOrdem() {
        layout(7, {{"NUMERO_CAIXA", 1, 8}});
        layout(8, {{"NUMERO_CAIXA", 1, 8}});
        // The fields follow Codigo38: box 1 to 8, EAN 9 to 21, weight 22 to 28. Position 29 is
        // skipped, the date takes 30 to 35, and the closing "01A" is not mapped.
        layout(38,
               {{"NUMERO_CAIXA", 1, 8}, {"EAN13", 9, 13}, {"PESO_LIQUIDO", 22, 7}, {"DATA_PRODUCAO", 30, 6}});
        f.exec(
            "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, SEQUENCIAL_LINHA, "
            "TIPO_CLASSIFICACAO, MOVIMENTACAO_PRODUCAO) VALUES "
            "(301, 30100, 'CONTRA FILE', 1, NULL, 'A'), (303, 30300, 'MIUDOS', 1, NULL, 'M')");
        // The all-zero EAN of the document case is not among these rows, which is what gives that
        // reading its second fault.
        f.exec("INSERT INTO VORKA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EAN) VALUES "
               "(301, '7891234567895'), (303, '7890000000303')");
    }

    // A box the plant recorded (an entry lot) of a product, cancelled or not.
    void lote(int id, const char* numero, int produto, int cancelado) {
        f.exec(QStringLiteral("INSERT INTO VORKA_PCP.LOTE_ENTRADA (ID_LOTE_ENTRADA, NUMERO_CAIXA, "
                              "SEQUENCIAL_PRODUTO, PESO, QUANTIDADE, DATA_PRODUCAO, CANCELADO) VALUES "
                              "(%1, '%2', %3, 10, 1, 46000, %4)")
                   .arg(id)
                   .arg(QString::fromLatin1(numero))
                   .arg(produto)
                   .arg(cancelado));
    }

    // The header row of receiving 1.
    void cabecalho(const char* atribuicoes) {
        // The argument is pasted in as the SET list, so it must be valid SQL such as
        // "FORMA_ENTRADA = 'M'". An UPDATE that matches no row changes nothing, so receiving 1
        // must already exist.
        f.exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET %1 WHERE ID_RECEPCAO_PRODUTO = 1")
                   .arg(QString::fromLatin1(atribuicoes)));
    }

    // The box label is printed, in a language the plant does not have.
    void imprimeEmIdiomaDesconhecido() {
        d->cbImprimeEtq->setChecked(true);
        d->cbPortaImpressora->clear();
        // The list was emptied first, so this entry becomes the current one and the printer port
        // is not left blank.
        d->cbPortaImpressora->addItem("PRN");
        d->edtIdioma->setText("99");
    }

    // The traceability dialog answers OK with a piece the map does not hold.
    void pecaForaDoMapa() {
        // The date belongs to the detail while sequence and band come from the dialog; together
        // they form the "16 - 1 - 30/01/2024" of the expected message. The handler casts the form
        // without checking it, so use this only where the next form shown is the traceability
        // dialog.
        d->v_dataAbate = platform::EncodeDate(2024, 1, 30);
        mensagens.Formulario = [](platform::Form& form) {
            auto& dialogo = static_cast<TF_Recepcao_Produto_Sequencia&>(form);
            dialogo.Edit_Sequencia->setText("16");
            dialogo.Edit_Banda->setText("1");
            dialogo.SetModalResult(platform::mrOk);
        };
    }
};

// There is no WHERE, so every destination row changes and no other destination is left to pass the
// check.
const char* const kSemDestino = "UPDATE VORKA_VEN.DESTINO_RECEPCAO_PRODUTO SET ID_CAMARA = 1";
const char* const kAlmoxarifadoDeOutraEmpresa = "UPDATE VORKA_MAT.ALMOXARIFADO SET CODIGO_EMPRESA = 2";

// Each row has two faults; the message is that of the check that runs first.
TEST(OwnLabelCheckOrder, TheFirstFailingCheckSpeaks) {
    struct Case {
        const char* nome;
        // The type code stored for the receiving; it has to agree with indiceLista, as "C" does
        // with kCompra, "X" with kTriangular and "R" with kRastreado.
        const char* tipo;
        int indiceLista;
        std::function<void(LeituraOrdem&)> plant; // before the list is shown
        const char* cabecalho;                    // the header row's changes, or nullptr
        std::function<void(LeituraOrdem&)> tela;  // on the detail, before the reading
        QString codigo;
        // Compared whole, including the line breaks and the closing "@" with its number.
        QString mensagem;
        // Whether DadosEntrada still holds the code after the refusal. The cases down to the
        // document check keep it, those from the hand-moved product on clear it, and the traced
        // piece keeps it again.
        bool mantemCodigo;
    };
    // The plant and tela functions are called without a test for empty, so a case with nothing to
    // prepare passes this instead of nullptr.
    const auto nada = [](LeituraOrdem&) {};
    // Makes both the validity date and the lot number mandatory while neither is typed, which
    // gives the two faults in one step.
    const auto validadeELote = [](LeituraOrdem& t) {
        for (const char* p : {"UTILIZA_DATA_VALIDADE_RECEPCAO", "OBRIGA_DATA_VALIDADE_RECEPCAO",
                              "UTILIZA_NUMERO_LOTE_RECEPCAO", "OBRIGA_NUMERO_LOTE_RECEPCAO"})
            t.f.parametro(p, 1);
    };
    // Only the lot number is mandatory here; asking for the validity date too would let that
    // earlier check speak.
    const auto lote = [](LeituraOrdem& t) {
        t.f.parametro("UTILIZA_NUMERO_LOTE_RECEPCAO", 1);
        t.f.parametro("OBRIGA_NUMERO_LOTE_RECEPCAO", 1);
    };
    // The list shows open receivings only: the header row it holds is closed in place (and left
    // in edit: a closed receiving refuses before the header would be saved).
    const auto encerrada = [](LeituraOrdem& t) {
        // Taken by reference so that the change lands in the list's own query and not in the
        // database.
        platform::Query& cabecalho = *t.lista->MainTable;
        cabecalho.Edit();
        cabecalho.FieldByName(QStringLiteral("Data Encerramento")).SetAsFloat(46000);
    };
    // Seven characters select the layout that asks for an 8-digit box number, so this code fails
    // the box number check whatever the receiving is.
    const QString numeroCurto = QStringLiteral("1234567");
    // A reading without a fault of its own: product 301 and 0010000 grams, which is 10 kg. Cases
    // that use it take both faults from the database or the screen.
    const QString caixaBoa = Codigo38("00001001", "7891234567895", "0010000");
    // The cases form a chain where they can: the second fault of one is often the first of the
    // next, as in validity date, lot number, closed receiving, export type, box number and
    // document. A check moved in the reader should therefore break the case that names it.
    const Case cases[] = {
        {"the validity date before the lot number", "C", kCompra, validadeELote, nullptr, nada, caixaBoa,
         "Atenção! Informe a Data de Validade! @22", true},
        {"the lot number before the closed receiving", "C", kCompra, lote, nullptr, encerrada, caixaBoa,
         "Atenção! Informe o Número do Lote! @22", true},
        {"the closed receiving before the export type", "X", kTriangular, nada, nullptr, encerrada, caixaBoa,
         "Recepção encerrada!\rImpossível adicionar algum item. @20", true},
        {"the export type before the box number", "X", kTriangular, nada, nullptr, nada, numeroCurto,
         "No tipo de recepção \"Exportação\" não é possível adicionar algum item.\rInforme o Pedido e Grave "
         "para recepcionar as etiquetas do pedido automaticamente. @16",
         true},
        {"the box number before the document", "C", kCompra, nada,
         "TIPO_DOCUMENTO = 'R', NUMERO_ROMANEIO = 9", nada, numeroCurto,
         "Número da caixa (1234567) inválido!\rCódigo de Barras de 7 posições exige caixa com 8 dígitos. @20",
         true},
        {"the document before the EAN", "C", kCompra, nada, "TIPO_DOCUMENTO = 'R', NUMERO_ROMANEIO = 9", nada,
         Codigo38("00001002", "0000000000000", "0010000"), "Atenção!\rEtiqueta não encontrada! @28", true},
        {"the hand-moved product of the EAN before the store", "C", kCompra,
         [](LeituraOrdem& t) { t.f.exec(kAlmoxarifadoDeOutraEmpresa); }, nullptr, nada,
         Codigo38("00001003", "7890000000303", "0010000"),
         "Atenção! Produto informado está parametrizado como movimentação manual, verifique o cadastro do "
         "Produto. @19",
         false},
        {"the hand-moved product of the box before its cancellation", "C", kCompra,
         [](LeituraOrdem& t) { t.lote(1, "70000001", 303, 1); }, nullptr, nada, QStringLiteral("70000001"),
         "Atenção! Produto informado está parametrizado como movimentação manual, verifique o cadastro do "
         "Produto. @19",
         false},
        {"the cancelled box before the box received", "C", kCompra,
         [](LeituraOrdem& t) {
             // The box's row in receiving 7 is the second fault, already received. It must be
             // inserted before the UPDATE below, which would otherwise find no entry lot to
             // cancel.
             t.f.recepcao(7, "E");
             t.f.exec("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, "
                      "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO) VALUES "
                      "(701, 7, 301, '70000002', 10)");
             // The box's one entry lot, the one its row in the transfer made, is cancelled.
             t.f.exec("UPDATE VORKA_PCP.LOTE_ENTRADA SET CANCELADO = 1 WHERE NUMERO_CAIXA = '70000002'");
         },
         nullptr, nada, QStringLiteral("70000002"),
         "Esta caixa está cancelada. Não será possível recepcioná-la! @18", false},
        {"the store before the weight", "C", kCompra,
         [](LeituraOrdem& t) { t.f.exec(kAlmoxarifadoDeOutraEmpresa); }, nullptr, nada,
         Codigo38("00001004", "7891234567895", "0000000"), "Almoxarifado não encontrado ou inativo! @28",
         false},
        {"the weight before the typed pieces", "C", kCompra, nada, "FORMA_ENTRADA = 'M'",
         [](LeituraOrdem& t) { t.d->edPecas->SetValue(0); }, Codigo38("00001005", "7891234567895", "0000000"),
         "Peso do produto deve ser maior que zero! @26", false},
        {"the typed pieces before the destination", "C", kCompra,
         [](LeituraOrdem& t) { t.f.exec(kSemDestino); }, "FORMA_ENTRADA = 'M'",
         [](LeituraOrdem& t) { t.d->edPecas->SetValue(0); }, caixaBoa,
         "O valor informado no campo Peças deve ser maior que zero! @26", false},
        {"the destination before the traced piece", "R", kRastreado,
         [](LeituraOrdem& t) { t.f.exec(kSemDestino); }, nullptr, [](LeituraOrdem& t) { t.pecaForaDoMapa(); },
         caixaBoa, "Destino da Recepção inválido! @18", false},
        {"the destination before the label language", "C", kCompra,
         [](LeituraOrdem& t) {
             // The language fault is prepared in two halves: this parameter in the database, and
             // the ticked print box with language 99 on the screen.
             t.f.parametro("ID_LAYOUT_TENDAL_RECEPCAO", 20);
             t.f.exec(kSemDestino);
         },
         nullptr, [](LeituraOrdem& t) { t.imprimeEmIdiomaDesconhecido(); }, caixaBoa,
         "Destino da Recepção inválido! @18", false},
        {"the traced piece before the label language", "R", kRastreado,
         [](LeituraOrdem& t) { t.f.parametro("ID_LAYOUT_TENDAL_RECEPCAO", 20); }, nullptr,
         [](LeituraOrdem& t) {
             // Both faults are set on the screen and the destinations stay as they were, so the
             // reading gets past the destination check to the traced piece.
             t.pecaForaDoMapa();
             t.imprimeEmIdiomaDesconhecido();
         },
         caixaBoa, "Sequencia 16 - 1 - 30/01/2024 da peça não foi encontrada no mapa de rastreabilidade! @14",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        // A new fixture for each case keeps planted rows, parameters and recorded messages from
        // reaching the next one.
        auto t = std::make_unique<LeituraOrdem>();
        c.plant(*t);
        t->abre(c.tipo, c.indiceLista, [&] {
            if (c.cabecalho)
                t->cabecalho(c.cabecalho);
        });
        // A fatal assertion inside abre leaves only that helper, so it has to be asked for here
        // before the detail is used. The return ends the whole test, not just this case.
        if (HasFatalFailure())
            return;
        c.tela(*t);
        // Counted after the set-up, so boxes planted by the case are not mistaken for boxes
        // written by the reading.
        const auto antes = t->caixas().size();
        t->d->DadosEntrada = c.codigo;
        EXPECT_FALSE(t->d->LeituraEtiquetaCaixa());
        // Comparing the whole list also fails when a later check adds a second message after the
        // expected one.
        EXPECT_EQ(t->mensagens.vistas, QStringList{c.mensagem})
            << t->mensagens.vistas.join("|").toStdString();
        EXPECT_EQ(t->d->DadosEntrada.isEmpty(), !c.mantemCodigo);
        EXPECT_EQ(t->caixas().size(), antes);
    }
}

} // namespace
