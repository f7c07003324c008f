// The receiving detail's product weighing opened from the list offscreen on the plant database:
// product entry, the confirm button with its weight bands and confirm protocol, the held
// transfer box, the typed box number, the RFID antenna, the label check boxes and the scale
// choice. The weighing stops where the barcode reading hands the box code to the own-label reader.
#include "devices/U_FramePaletizar.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/base/Exceptions.h"
#include "platform/io/ClientSocket.h"
#include "platform/io/ComDataPacket.h"
#include "platform/io/ComPort.h"
#include "platform/ui/Led.h"
#include "platform/ui/NumEdit.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_SelecionarBalanca.h"
#include "receiving/support/RecepcaoFixture.h"
#include "support/LoopbackDevices.h"
#include "support/PseudoTerminal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace plant;

namespace {

using Detalhe = TF_Recepcao_Produto_Detalhe;

// List indexes of the receiving types.
enum TipoLista { kTransferencia = 0, kCompra = 3, kRastreado = 4 };

// The box code of a weighing received on the fixture's day (17 December 2025) as the barcode
// reading hands it to the own-label reader: box number, EAN, grams, "3", "251217", "01" (the
// reading drops the "A" that closes the built code).
QString codigo(const char* numero, const char* ean, const char* gramas) {
    return QString::fromLatin1(numero) + QString::fromLatin1(ean) + QString::fromLatin1(gramas) +
           QStringLiteral("3") + QStringLiteral("251217") + QStringLiteral("01");
}

// Products 100 (code 1000, gross 20 kg, made of 101 at 60 % and 102 at 40 %), 101 (1010) and
// 102 (1020, tare 0,5) with their EANs and stock in store 3; the station "BAL01" with its
// label printer.
struct PesagemFixture : RecepcaoFixture {
    QTemporaryDir temp;
    platform::ScopedService<platform::TempFolder> pasta{
        std::make_unique<platform::FixedTempFolder>(temp.path())};
    platform::ScopedService<platform::StationIdentity> estacao{
        std::make_unique<platform::FixedStation>(QString(), QStringLiteral("BAL01"))};
    platform::ScopedService<platform::Waiter> esperas{std::make_unique<platform::RecordingWaiter>()};
    testsupport::ScriptedModals modals;
    QStringList mensagens; // large-font messages: text and font size
    QStringList codigos;   // the box codes the reading handed to the own-label reader, in order

    PesagemFixture() {
        const char* const linhas[] = {
            "INSERT INTO VORKA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO, "
            "CODIGO_MATERIAL, ROMANEIO_COMPOSICAO, TARA_PRODUCAO) VALUES (100, 1000, 'Dianteiro', 20, 1000, "
            "0, "
            "NULL), (101, 1010, 'Acém', 12, 1010, 0, 0.4), (102, 1020, 'Peito', 8, 1020, 0, 0.5)",
            "INSERT INTO VORKA_VEN.COMPOSICAO (SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_COMPOSICAO, TIPO, "
            "PERCENTUAL_PESO) VALUES (100, 101, 'C', 60), (100, 102, 'C', 40)",
            "INSERT INTO VORKA_VEN.PRODUTO_EAN (SEQUENCIAL_PRODUTO, CODIGO_EAN, CODIGO_EMPRESA) VALUES "
            "(100, '7890000001000', 1), (101, '7890000001017', 1), (102, '7890000001024', 1)",
            "INSERT INTO VORKA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ATIVO) VALUES (1000, 3, "
            "1), "
            "(1010, 3, 1), (1020, 3, 1)",
            "INSERT INTO VORKA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, CODIGO_GRUPO, CODIGO_FAMILIA) "
            "VALUES "
            "(1000, 'Dianteiro', 7, 8), (1010, 'Acém', 7, 8), (1020, 'Peito', 7, 8)",
            "INSERT INTO VORKA_MAT.GRUPO (CODIGO_GRUPO, DESCRICAO) VALUES (7, 'Bovinos')",
            "INSERT INTO VORKA_MAT.FAMILIA (CODIGO_FAMILIA, DESCRICAO) VALUES (8, 'Cortes')",
            "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA (ID_PARAMETRO_BALANCA, ESTACAO, CODIGO_EMPRESA, "
            "PORTA_IMPRESSORA_1) VALUES (1, 'BAL01', 1, 'PRN')",
            // The plant's own 37-character label, which the weighing's codes are read with.
            "INSERT INTO VORKA_PCP.PARAMETRO_CODIGO_BARRAS (ID_PARAMETRO_CODIGO_BARRAS, DESCRICAO, "
            "CAMPO_CHAVE) VALUES (37, 'Etiqueta própria', 37)",
            "INSERT INTO VORKA_PCP.ITEM_PARAMETRO_CODIGO_BARRAS (ID_ITEM_PARAMETRO_CODIGO_BARRAS, "
            "ID_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS) VALUES "
            "(1, 37, 'NUMERO_CAIXA', 1, 8), (2, 37, 'EAN13', 9, 13), (3, 37, 'PESO_LIQUIDO', 22, 7), "
            "(4, 37, 'NUMERO_DECIMAIS', 29, 1), (5, 37, 'DATA_PRODUCAO', 30, 6), "
            "(6, 37, 'QUANTIDADE', 36, 2)",
        };
        for (const char* linha : linhas)
            exec(QString::fromUtf8(linha));
        modals.acceptUnscriptedMessages();
    }

    // A receiving Id of type Tipo in entry form Forma with store 3.
    void recepcaoNoAlmoxarifado(int id, const char* tipo, const char* documento, const char* forma) {
        recepcao(id, tipo, documento, 0, 0, 0, forma);
        exec(QStringLiteral("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET CODIGO_ALMOXARIFADO = 3"));
    }

    // The next large-font message window is recorded in mensagens.
    void registraMensagem() {
        modals.onForm([this](platform::Form& form) {
            auto* m = dynamic_cast<TF_MensagemPadrao*>(&form);
            mensagens << (m ? m->lblMsg->text() + QStringLiteral(" @") +
                                  QString::number(m->lblMsg->font().pointSize())
                            : form.objectName());
            return platform::mrOk;
        });
    }

    // Opens the receiving Id (list type Tipo) in the detail through the list's alter button and
    // runs Check on the shown detail.
    void abre(int tipo, int id, const std::function<void(Detalhe&)>& check) {
        auto l = lista(tipo);
        posiciona(*l, id);
        modals.onForm([&](platform::Form& form) {
            // The weighing's tests end where the reading hands the code to the own-label reader.
            static_cast<Detalhe&>(form).Leitura.EtiquetaCaixa = [this](const QString& codigo) {
                codigos << codigo;
                return true;
            };
            check(static_cast<Detalhe&>(form));
            l->MainTable->Cancel();
            return platform::mrCancel;
        });
        l->B_Altera->click();
    }
};

// Product 100 made of 60 % and 40 % parts, weighed at 25 kg on a transfer: two codes with new
// box numbers, parts of 15 and 10 kg, both for the composite product; the weight is cleared
// after the second.
TEST(PesagemDetalhe, CompositionHandsOneCodePerPart) {
    PesagemFixture f;
    f.recepcaoNoAlmoxarifado(1, "E", "N", "B");
    f.abre(kTransferencia, 1, [&](Detalhe& d) {
        d.edProduto->SetValue(1000);
        d.edProdutoExit();
        EXPECT_EQ(d.L_Produto->text(), "Dianteiro");
        EXPECT_EQ(d.lblDescricaoGrupo->text(), "Bovinos");
        EXPECT_EQ(d.lblDescricaoFamilia->text(), "Cortes");
        EXPECT_DOUBLE_EQ(double(d.peso_minimo), 3.0); // 15 % of the gross weight
        d.edPeso->SetValue(25);
        d.B_PesagemClick(d.B_Pesagem);
        EXPECT_EQ(f.codigos, (QStringList{codigo("00000001", "7890000001017", "0015000"),
                                          codigo("00000002", "7890000001024", "0010000")}));
        EXPECT_EQ(d.vSequencial_produto_composto, 100);
        EXPECT_DOUBLE_EQ(double(d.peso_item), 10);
        EXPECT_DOUBLE_EQ(d.edPeso->Value(), 0);
    });
    EXPECT_TRUE(f.modals.messages.empty()) << f.modals.messageTexts().join(u'|').toStdString();
}

// A weight-band category weighs the gross weight of the reading being confirmed against the
// band product's tare: the scale's last reading in scale mode, the typed net weight plus its tare
// otherwise; above every band the message and no code.
TEST(PesagemDetalhe, WeightBandWeighsTheReadingConfirmed) {
    struct Case {
        const char* name;
        const char* forma;
        double brutoLido; // the scale's last gross reading
        double mostrado, tara;
        QStringList codigos;
        QString mensagem;
    };
    const Case cases[] = {
        {"scale reading", "B", 9.9, 9.0, 0.9, {codigo("00000001", "7890000001024", "0009400")}, {}},
        {"typed weight, a stale scale reading ignored",
         "L",
         30,
         9.0,
         0.9,
         {codigo("00000001", "7890000001024", "0009400")},
         {}},
        {"above every band",
         "B",
         25.9,
         25,
         0.9,
         {},
         "Atenção! Faixa de Peso não localizada na Categoria de Recepção de Produtos 15para o peso 25,000 "
         "@22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PesagemFixture f;
        f.exec("INSERT INTO VORKA_VEN.CATEGORIA_RECEPCAO_PRODUTO (ID_CATEGORIA_RECEPCAO_PRODUTO, "
               "CODIGO_CATEGORIA, DESCRICAO, CLASSIFICAR_POR_FAIXA_PESO) VALUES (1, 15, 'Por faixa', 1)");
        f.exec("INSERT INTO VORKA_VEN.CATEGORIA_RECEPCAO_FAIXA_PESO (ID_CATEGORIA_RECEPCAO_FAIXA_PESO, "
               "ID_CATEGORIA_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, PESO_ATE) VALUES (1, 1, 101, 20), (2, 1, "
               "102, "
               "10)");
        f.recepcaoNoAlmoxarifado(1, "C", "N", c.forma);
        f.exec("UPDATE VORKA_VEN.RECEPCAO_PRODUTO SET ID_CATEGORIA_RECEPCAO_PRODUTO = 1");
        f.abre(kCompra, 1, [&](Detalhe& d) {
            EXPECT_FALSE(d.edProduto->isEnabled()) << "the band chooses the product";
            d.balanca.UltimoPesoBruto = c.brutoLido;
            d.edtTara->SetValue(c.tara);
            d.edPeso->SetValue(c.mostrado);
            if (!c.mensagem.isEmpty())
                f.registraMensagem();
            d.B_PesagemClick(d.B_Pesagem);
            EXPECT_EQ(f.codigos, c.codigos);
        });
        EXPECT_EQ(f.mensagens, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }
}

// The product entry's refusals: each shows its message and leaves no product entered; a blocked
// material clears the panel and abandons the action.
TEST(PesagemDetalhe, ProductEntryRefusals) {
    struct Case {
        const char* name;
        const char* tipo;
        int lista;
        const char* preparo;
        double produto;
        QString mensagem; // large-font message with its size, or the message box's text
        bool aborta;
    };
    const Case cases[] = {
        {"unknown product", "C", kCompra, "", 9999, "Produto não encontrado! @24", false},
        {"automatic standard weight on a purchase", "C", kCompra,
         "UPDATE VORKA_VEN.PRODUTO SET PERMITE_PESO_PADRAO = 1, TIPO_PESO_PADRAO = 'A' WHERE "
         "SEQUENCIAL_PRODUTO = 101",
         1010,
         "Esse produto está configurado como Peso Padrão Automático. Não é permitido fazer a entrada com uma "
         "forma diferente de Peso Padrão! Verifique as Informações Complementares do Produto @16",
         false},
        {"not on the traced receiving's map", "R", kRastreado, "", 1010,
         "Produto não existe no mapeamento de rastreabilidade!\r\rPressione <F3> para consultar os produtos "
         "válidos. @12",
         false},
        {"RFID product on a station without antenna", "C", kCompra,
         "UPDATE VORKA_VEN.PRODUTO SET FORMA_MOVIMENTACAO = 'R' WHERE SEQUENCIAL_PRODUTO = 101", 1010,
         "Este produto tem a forma de movimentação configurada para utilizar RFID, \r\nporém o terminal não "
         "está parametrizado para uso de Leitor RFID. Verifique!",
         false},
        {"blocked material", "C", kCompra,
         "INSERT INTO VORKA_MAT.HISTORICO_BLOQUEIO_MATERIAL (CODIGO_MATERIAL, DATA, TIPO) VALUES "
         "(1010, 46000, 'D'), (1010, 46001, 'B')",
         1010, "Não é possível realizar esta operação com um material bloqueado !", true},
        {"released again after a block",
         "C",
         kCompra,
         "INSERT INTO VORKA_MAT.HISTORICO_BLOQUEIO_MATERIAL (CODIGO_MATERIAL, DATA, TIPO) VALUES "
         "(1010, 46000, 'B'), (1010, 46001, 'D')",
         1010,
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PesagemFixture f;
        f.recepcaoNoAlmoxarifado(1, c.tipo, "N", "B");
        if (*c.preparo)
            f.exec(QString::fromUtf8(c.preparo));
        bool abortou = false;
        f.abre(c.lista, 1, [&](Detalhe& d) {
            d.edtNumeroCaixa->setText("55");
            d.edPeso->SetValue(4);
            d.edProduto->SetValue(c.produto);
            if (c.mensagem.contains(" @"))
                f.registraMensagem();
            f.modals.messages.clear();
            try {
                d.edProdutoExit();
            } catch (const platform::EAbort&) {
                abortou = true;
            }
            QStringList vistas = f.mensagens;
            for (const auto& m : f.modals.messages)
                vistas << m.text;
            EXPECT_EQ(vistas, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem})
                << vistas.join(u'|').toStdString();
            if (c.aborta) {
                EXPECT_TRUE(d.edProduto->text().isEmpty());
                EXPECT_TRUE(d.edtNumeroCaixa->text().isEmpty());
                EXPECT_DOUBLE_EQ(d.edPeso->Value(), 0);
            }
        });
        EXPECT_EQ(abortou, c.aborta);
    }
}

// With the company's tare from the product data, entering the same product again keeps a tare
// changed by hand; another product takes its own.
TEST(PesagemDetalhe, SameProductKeepsTheTareAnotherResetsIt) {
    PesagemFixture f;
    f.exec("UPDATE VORKA_VEN.PARAMETROS SET TARA_RECEPCAO = 'P'");
    f.recepcaoNoAlmoxarifado(1, "C", "N", "B");
    f.abre(kCompra, 1, [&](Detalhe& d) {
        const auto entra = [&d](double codigo) {
            d.edProduto->SetValue(codigo);
            d.edProdutoExit();
            return d.edtTara->Value();
        };
        EXPECT_DOUBLE_EQ(entra(1010), 0.4);
        d.edtTara->SetValue(0.7);
        EXPECT_DOUBLE_EQ(entra(1010), 0.7);
        EXPECT_DOUBLE_EQ(entra(1020), 0.5);
    });
}

// The weighing panel by entry form: the tare is hidden for manual entry and for scales when the
// company takes no tare there, the box number shows on scales only for packing lists and never
// for standard weight; a traced receiving hides box number, dates and lot.
TEST(PesagemDetalhe, PanelFollowsTheEntryForm) {
    struct Case {
        const char* name;
        const char* tipo;
        int lista;
        const char* documento;
        int forma;
        const char* taraRecepcao;
        bool tara, caixa, datas;
    };
    const Case cases[] = {
        {"scale, packing list", "C", kCompra, "R", BalancaRecepcao::feBalanca, "P", true, true, true},
        {"scale, invoice", "C", kCompra, "N", BalancaRecepcao::feBalanca, "P", true, false, true},
        {"scale without tare", "C", kCompra, "R", BalancaRecepcao::feBalanca, "B", false, true, true},
        {"manual", "C", kCompra, "R", BalancaRecepcao::feManual, "P", false, true, true},
        {"standard weight", "C", kCompra, "R", BalancaRecepcao::fePesoPadrao, "P", true, false, true},
        {"traced on the scale", "R", kRastreado, "R", BalancaRecepcao::feBalanca, "P", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PesagemFixture f;
        f.parametro("UTILIZA_DATA_ABATE_RECEPCAO", 1);
        f.parametro("UTILIZA_NUMERO_LOTE_RECEPCAO", 1);
        f.recepcaoNoAlmoxarifado(1, c.tipo, c.documento, "B");
        f.abre(c.lista, 1, [&](Detalhe& d) {
            d.v_tara_recepcao = QString::fromLatin1(c.taraRecepcao);
            d.ativo = false; // the entry form changes without its own set-up
            d.rgFormaEntrada->SetItemIndex(c.forma);
            d.ativo = true;
            d.edtTara->SetValue(0.8);
            d.ArrumaPainelPesagem();
            EXPECT_EQ(!d.edtTara->isHidden(), c.tara);
            EXPECT_DOUBLE_EQ(d.edtTara->Value(), c.tara ? 0.8 : 0);
            EXPECT_EQ(!d.edtNumeroCaixa->isHidden(), c.caixa);
            EXPECT_EQ(!d.cxDataAbate->isHidden() && !d.EdtNumeroLote->isHidden(), c.datas);
            EXPECT_FALSE(d.pnlProduto->isHidden());
        });
    }
}

// Typed weights under standard weight: the button and the lamp follow a weight that is not 0, the
// label shows it, and a weight below the minimum hides the banner and arms a new weighing.
TEST(PesagemDetalhe, TypedWeightLightsTheButtonAndReArms) {
    PesagemFixture f;
    f.recepcaoNoAlmoxarifado(1, "C", "N", "B");
    f.abre(kCompra, 1, [&](Detalhe& d) {
        d.ativo = false; // the entry form changes without its own set-up
        d.rgFormaEntrada->SetItemIndex(BalancaRecepcao::fePesoPadrao);
        d.ativo = true;
        d.peso_minimo = 3;
        d.edPeso->SetValue(5);
        EXPECT_TRUE(d.B_Pesagem->isEnabled());
        EXPECT_TRUE(d.LedProduto->Value());
        EXPECT_EQ(d.lblPeso->text(), "5,000"); // "###0.000" in the regional decimal separator
        d.pnlPesagemConfirmada->setVisible(true);
        d.NovaPesagem = false;
        d.edPeso->SetValue(2);
        EXPECT_TRUE(d.pnlPesagemConfirmada->isHidden());
        EXPECT_TRUE(d.NovaPesagem);
        d.edPeso->SetValue(0);
        EXPECT_FALSE(d.B_Pesagem->isEnabled());
        EXPECT_FALSE(d.LedProduto->Value());
    });
}

// A transfer box read and held until weighed: the weighing registers it with the weight shown,
// once, and hands no code over.
TEST(PesagemDetalhe, HeldTransferBoxIsRegisteredWithTheWeight) {
    PesagemFixture f;
    f.parametro("CONFIRMAR_PESO_TRANSFERENCIA", 1);
    f.recepcaoNoAlmoxarifado(1, "E", "N", "L");
    f.abre(kTransferencia, 1, [&](Detalhe& d) {
        d.v_qtdEtiquetasT = 1;
        d.v_numero_caixaT = "4711";
        d.v_sequencial_produtoT = 101;
        d.v_quantidadeT = 2;
        d.v_data_producaoT = RecepcaoFixture::kHoje;
        d.v_DestinoRecepcaoT = 4;
        d.vconfirmou_peso_transferencia = false;
        d.edProduto->SetValue(1010);
        d.edPeso->SetValue(12.5);
        EXPECT_FALSE(d.ExecutaPesagemProduto());
        EXPECT_TRUE(d.vconfirmou_peso_transferencia);
        EXPECT_DOUBLE_EQ(d.edPeso->Value(), 0);
        EXPECT_TRUE(d.edProduto->text().isEmpty());
        EXPECT_FALSE(d.B_Pesagem->isEnabled());
        d.edPeso->SetValue(9);
        EXPECT_FALSE(d.ExecutaPesagemProduto()); // nothing held any more
        EXPECT_TRUE(f.codigos.isEmpty());
    });
    EXPECT_EQ(f.valor("SELECT COUNT(*) FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO").toInt(), 1);
    EXPECT_EQ(
        f.valor("SELECT PESO FROM VORKA_VEN.ITEM_RECEPCAO_PRODUTO WHERE NUMERO_CAIXA = '4711'").toDouble(),
        12.5);
}

// The confirm protocol: the button asks the scale (the command byte on the serial port) and
// hands nothing over; the scale's answer confirms, and the next weighing waits 4000 ms.
TEST(PesagemDetalhe, ConfirmProtocolAsksThenWeighsTheAnswer) {
    PesagemFixture f;
    f.recepcaoNoAlmoxarifado(1, "C", "N", "B");
    devicetest::PseudoTerminal device;
    f.abre(kCompra, 1, [&](Detalhe& d) {
        d.parametroPeriferico.protocoloBalancaPrix = 1;
        d.parametroPeriferico.ComandoLeituraPrix = 'P';
        d.ComPortBalanca->SetPort(device.path());
        d.ComPortBalanca->Open();
        ASSERT_TRUE(d.ComPortBalanca->Connected());
        d.edProduto->SetValue(1010);
        d.edProdutoExit();
        d.edPeso->SetValue(12.34);
        d.B_PesagemClick(d.B_Pesagem);
        EXPECT_EQ(device.received(), QByteArray("P"));
        EXPECT_TRUE(d.NovaPesagem);
        EXPECT_TRUE(f.codigos.isEmpty());

        d.B_PesagemClick(d.ComDataPacketBalanca);
        EXPECT_EQ(f.codigos, QStringList{codigo("00000001", "7890000001017", "0012340")});
        EXPECT_EQ(static_cast<platform::RecordingWaiter&>(platform::waiter()).waits, QList<int>{4000});
        EXPECT_EQ(d.lblPeso->text(), "Aguardando Pesagem...");
        EXPECT_TRUE(d.B_Pesagem->isEnabled());
        d.ComPortBalanca->Close();
    });
}

// The traced piece of a traced receiving (sequence, band, slaughter date): on the map and not
// received yet it is kept for the box; otherwise the message names it.
TEST(PesagemDetalhe, TracedPieceMustBeOnTheMapAndNotReceived) {
    PesagemFixture f;
    f.recepcaoNoAlmoxarifado(1, "R", "N", "B");
    const double ontem = RecepcaoFixture::kHoje - 1; // 16/12/2025
    f.exec(
        QStringLiteral("INSERT INTO VORKA_PCP.RECEPCAO_ITEM_RASTREADO (ID_RECEPCAO_ITEM_RASTREADO, "
                       "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PRODUTO, SEQUENCIA_ABATE, BANDA, DATA_ABATE) VALUES "
                       "(1, 1, 101, 12, '3', %1), (2, 1, 101, 13, '3', %1), (3, 1, 101, 14, '3', %1), "
                       "(4, 1, 101, 14, '3', %2)")
            .arg(ontem)
            .arg(ontem - 1));
    f.exec("INSERT INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
           "SEQUENCIAL_PRODUTO, NUMERO_CAIXA, PESO, ID_RECEPCAO_ITEM_RASTREADO, SEQUENCIA_RASTREABILIDADE, "
           "BANDA) "
           "VALUES (900, 1, 101, '900', 10, 2, 13, 3), (901, 1, 101, '901', 10, 4, 14, 3)");
    struct Case {
        int sequencia, banda;
        double abate;
        double id; // the map row kept; 0 when refused
        QString mensagem;
    };
    const Case cases[] = {
        {12, 3, ontem, 1, {}},
        {12, 4, ontem, 0,
         "Sequencia 12 - 4 - 16/12/2025 da peça não foi encontrada no mapa de rastreabilidade! @14"},
        {12, 3, ontem + 1, 0,
         "Sequencia 12 - 3 - 17/12/2025 da peça não foi encontrada no mapa de rastreabilidade! @14"},
        {13, 3, ontem, 2, "A peça sequencia 13-3-16/12/2025 já foi recepcionada! ! @14"},
        {14, 3, ontem, 3, "A peça com a sequencia 14-3 não encontrada na data de abate 16/12/2025! @14"},
    };
    f.abre(kRastreado, 1, [&](Detalhe& d) {
        d.edProduto->SetValue(1010);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mensagem.toStdString());
            d.RastrID = 0;
            f.mensagens.clear();
            if (!c.mensagem.isEmpty())
                f.registraMensagem();
            EXPECT_EQ(d.ConfirmaPecaRastreada(c.sequencia, c.banda, c.abate), c.mensagem.isEmpty());
            EXPECT_EQ(f.mensagens, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
            EXPECT_EQ(d.RastrID, c.id);
            if (c.id != 0) {
                EXPECT_EQ(d.RastrSequencia, c.sequencia);
                EXPECT_EQ(d.RastrBanda, c.banda);
                EXPECT_EQ(d.data_abate, c.abate);
            }
        }
    });
}

// A box number typed under manual entry: the expected box of the packing list fills product,
// weight and pieces and locks them; a box the list does not expect is refused and the panel
// opened again.
TEST(PesagemDetalhe, TypedBoxNumberFillsTheExpectedBox) {
    PesagemFixture f;
    f.recepcaoNoAlmoxarifado(1, "C", "R", "B");
    f.exec(
        "INSERT INTO VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, "
        "SEQUENCIAL_ROMANEIO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE) VALUES (1, 10, '777', 101, "
        "12.5, 3)");
    f.abre(kCompra, 1, [&](Detalhe& d) {
        d.edtNumeroCaixa->setText("777");
        EXPECT_TRUE(d.ValidaCaixaDocumento(BalancaRecepcao::feManual, "777"));
        EXPECT_DOUBLE_EQ(d.edProduto->Value(), 1010);
        EXPECT_EQ(d.L_Produto->text(), "Acém");
        EXPECT_DOUBLE_EQ(d.edPeso->Value(), 12.5);
        EXPECT_DOUBLE_EQ(d.edPecas->Value(), 3);
        for (QWidget* w : std::initializer_list<QWidget*>{d.edProduto, d.edPeso, d.edPecas, d.B_Produto})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

        d.edtNumeroCaixa->setText("778");
        f.registraMensagem();
        EXPECT_FALSE(d.ValidaCaixaDocumento(BalancaRecepcao::feManual, "778"));
        EXPECT_TRUE(d.edProduto->isEnabled());
        EXPECT_TRUE(d.edtNumeroCaixa->text().isEmpty());
    });
    EXPECT_EQ(f.mensagens, QStringList{"Atenção!\rEtiqueta não encontrada! @28"});
}

// Under manual entry, leaving the panel's box number logs the read (when the company asks), fills
// the expected box and weighs it at once: one code with the typed number, and the panel cleared.
TEST(PesagemDetalhe, TypedExpectedBoxIsWeighedAtOnce) {
    PesagemFixture f;
    f.parametro("ATIVA_CONTROLE_LOG_ETIQUETA", 1);
    f.recepcaoNoAlmoxarifado(1, "C", "R", "B");
    f.exec(
        "INSERT INTO VORKA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, "
        "SEQUENCIAL_ROMANEIO, NUMERO_CAIXA, SEQUENCIAL_PRODUTO, PESO, QUANTIDADE) VALUES (1, 10, '777', 101, "
        "12.5, 3)");
    f.abre(kCompra, 1, [&](Detalhe& d) {
        d.ativo = false; // the entry form changes without its own set-up
        d.rgFormaEntrada->SetItemIndex(BalancaRecepcao::feManual);
        d.ativo = true;
        d.edtNumeroCaixa->setText(" 777 ");
        d.edtNumeroCaixaExit();
        EXPECT_EQ(f.codigos, QStringList{codigo("00000777", "7890000001017", "0012500")});
        EXPECT_TRUE(d.edtNumeroCaixa->text().isEmpty());
        EXPECT_TRUE(d.edProduto->text().isEmpty());
        EXPECT_TRUE(d.L_Produto->text().isEmpty());
        EXPECT_FALSE(d.informouCaixa);
    });
    EXPECT_EQ(f.valor("SELECT CODBAR || '/' || CHAVE || '/' || TERMINAL || '/' || PROCESSO FROM "
                      "VORKA.LOG_LEITURA_ETIQUETA")
                  .toString(),
              "777/1/BAL01/RECEPCAO");
}

// The label check boxes: palletising needs the station's label printer; with it the palletising
// panel shows and the frame takes the printer port. The typed label layout: active layouts of
// the list's company only.
TEST(PesagemDetalhe, LabelCheckBoxesAndLayout) {
    PesagemFixture f;
    f.recepcaoNoAlmoxarifado(1, "C", "N", "B");
    f.exec("INSERT INTO VORKA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, CODIGO_EMPRESA) VALUES "
           "(7, 'Caixa 10x15', 1, 1), (8, 'Antiga', 0, 1), (9, 'Filial', 1, 2)");
    f.abre(kCompra, 1, [&](Detalhe& d) {
        d.cbPaletizar->click();
        EXPECT_TRUE(d.cbPaletizar->isChecked());
        EXPECT_FALSE(d.pnlPaletizar->isHidden());
        EXPECT_FALSE(d.pnlPortaImpressora->isHidden());
        d.cbPortaImpressora->setCurrentText("LPT1");
        EXPECT_EQ(d.F_FramePaletizar1->porta_impressora, "LPT1");
        d.cbPaletizar->click();
        EXPECT_TRUE(d.pnlPaletizar->isHidden());

        struct Layout {
            const char* digitado;
            const char* descricao;
            bool mensagem;
        };
        for (const Layout& l : {Layout{"", "< Nenhum >", false}, Layout{"7", "Caixa 10x15", false},
                                Layout{"8", "", true}, Layout{"9", "", true}}) {
            SCOPED_TRACE(l.digitado);
            f.mensagens.clear();
            if (l.mensagem)
                f.registraMensagem();
            d.edtLayoutEtiqueta->setText(l.digitado);
            d.edtLayoutEtiquetaExit();
            EXPECT_EQ(d.txtEtiqueta->text(), QString::fromUtf8(l.descricao));
            EXPECT_EQ(f.mensagens, l.mensagem ? QStringList{"Layout Etiqueta informado não encontrado! @25"}
                                              : QStringList());
        }
    });

    PesagemFixture semImpressora;
    semImpressora.exec("UPDATE VORKA_PCP.PARAMETRO_BALANCA SET PORTA_IMPRESSORA_1 = NULL");
    semImpressora.recepcaoNoAlmoxarifado(1, "C", "N", "B");
    semImpressora.abre(kCompra, 1, [&](Detalhe& d) {
        d.cbPaletizar->setChecked(true);
        EXPECT_THROW(d.cbPaletizarClick(), platform::EAbort);
        EXPECT_FALSE(d.cbPaletizar->isChecked());
        EXPECT_TRUE(d.pnlPaletizar->isHidden());
    });
    EXPECT_EQ(semImpressora.modals.messageTexts(),
              QStringList{"Atenção! É para realizar Paletização é necessário configurar a Impressora nos "
                          "Parametros de Produto/Estação de Trabalho/Impressoras. Por favor, verifique!"});
}

// The RFID antenna: the station identifies itself once connected; a tag of 2 to 128 characters
// that differs from the last becomes the last tag, any other reading leaves it.
TEST(PesagemDetalhe, RfidTagsOfTwoTo128Characters) {
    PesagemFixture f;
    devicetest::LoopbackAntenna antena;
    Detalhe d;
    LeitorRFIDRecepcao = TReaderRFID();
    LeitorRFIDRecepcao.tamanho_tag = 200;
    d.ssClient->Host = QStringLiteral("127.0.0.1");
    d.ssClient->Port = antena.port();
    d.ssClient->Open();
    ASSERT_TRUE(
        devicetest::waitUntil([&] { return antena.connected() && !antena.identification.isEmpty(); }));
    EXPECT_TRUE(antena.identification.endsWith(":" + QByteArray::number(antena.port())));

    struct Leitura {
        QByteArray texto;
        QString ultima; // UltimaTag after it
    };
    const QByteArray longa(128, 'E');
    const Leitura leituras[] = {
        {"E2", "E2"},
        {"X", "E2"},                   // one character
        {longa, QString(longa)},       // 128 characters
        {longa + "F", QString(longa)}, // 129 characters
        {"E3", "E3"},
    };
    for (const Leitura& l : leituras) {
        SCOPED_TRACE(l.texto.left(10).toStdString());
        antena.send(l.texto);
        devicetest::pump(80);
        EXPECT_EQ(d.UltimaTag.toString(), l.ultima);
    }
    d.ssClient->Close();
}

// Choosing a scale shows "Aplicando configurações! " and closes the detail; cancelling leaves it
// open.
TEST(PesagemDetalhe, ScaleChoiceClosesTheDetail) {
    for (const bool escolhe : {true, false}) {
        SCOPED_TRACE(escolhe);
        PesagemFixture f;
        f.exec("INSERT INTO VORKA_PCP.BALANCA (ID_BALANCA, NOME_MODELO_BALANCA) VALUES (1, 'Toledo 9091')");
        f.exec(
            "INSERT INTO VORKA_PCP.PARAMETRO_BALANCA_ITEM (ID_PARAMETRO_BALANCA_ITEM, ID_PARAMETRO_BALANCA, "
            "ID_BALANCA, PADRAO) VALUES (1, 1, 1, 1)");
        f.recepcaoNoAlmoxarifado(1, "C", "N", "B");
        int resultado = -1;
        f.abre(kCompra, 1, [&](Detalhe& d) {
            f.modals.onForm([escolhe](platform::Form& form) {
                auto& dialogo = dynamic_cast<TF_SelecionarBalanca&>(form);
                escolhe ? dialogo.spSelecionarClick() : dialogo.spCancelarClick();
                return platform::mrNone;
            });
            f.modals.messages.clear();
            d.SpeedButton2->click();
            resultado = d.ModalResult();
        });
        EXPECT_EQ(f.modals.messageTexts(),
                  escolhe ? QStringList{"Aplicando configurações! "} : QStringList());
        EXPECT_EQ(resultado != platform::mrNone, escolhe);
    }
}

} // namespace
