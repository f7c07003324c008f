// What the receiving detail reads of the list that created it: the list's company and that
// company's receiving and production parameters, also in the screens it opens. A detail made
// without a list reads the current company and no receiving parameters, even while a list is
// open elsewhere.
#include "platform/ui/Form.h"
#include "receiving/detail/U_Recepcao_Produto_Detalhe.h"
#include "receiving/detail/U_Recepcao_Produto_Quantidade_Etiqueta.h"
#include "receiving/support/RecepcaoFixture.h"

#include <QComboBox>
#include <gtest/gtest.h>
#include <memory>

using namespace plant;

namespace {

// Company 1 (the current one) and company 2 with receiving and production parameters that tell
// them apart.
struct DuasEmpresas : RecepcaoFixture {
    testsupport::ScriptedModals modals;

    DuasEmpresas() {
        modals.acceptUnscriptedMessages();
        parametro("UTILIZA_DATA_VALIDADE_RECEPCAO", 1);
        exec(
            QStringLiteral("INSERT INTO VORKA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_DATA_ABATE_RECEPCAO, "
                           "UTILIZA_NUMERO_LOTE_RECEPCAO, ID_PALLET_RECEPCAO_PRODUTO) VALUES (2, 1, 1, 77)"));
        exec(QStringLiteral("INSERT INTO VORKA_PCP.PARAMETROS (CODIGO_EMPRESA, LAYOUT_GANCHEIRA, "
                            "QUANTIDADE_MAX_ETIQ_MULTIPLA) VALUES (1, 41, 5), (2, 42, 8)"));
    }

    // A list shown on the company, its parameters read for it.
    std::unique_ptr<TF_Recepcao_Produto> listaDa(int empresa) {
        auto l = lista();
        QComboBox& empresas = *l->DBLookupComboBox1;
        for (int i = 0; i < empresas.count(); ++i)
            if (empresas.itemData(i).toInt() == empresa)
                empresas.setCurrentIndex(i);
        EXPECT_EQ(l->EmpresaSelecionada().toInt(), empresa);
        l->AtualizaGrid();
        return l;
    }

    // The label maximum the label-quantity dialog the detail opens shows.
    double maximaEtiquetas(TF_Recepcao_Produto_Detalhe& detalhe) {
        double maxima = -1;
        modals.onForm([&](platform::Form& form) {
            maxima = dynamic_cast<TF_Recepcao_Produto_Quantidade_Etiqueta&>(form).QuantidadeMaxima();
            return platform::mrCancel;
        });
        detalhe.MostraQuantidadeEtiqueta();
        return maxima;
    }
};

// Which detail is read: the detail of the first or the second of two lists (the second made
// last), or a detail made without a list, with or without a list open.
enum class Detalhe { DaPrimeiraLista, DaSegundaLista, SemListaComListaAberta, SemListaNenhuma };

TEST(DetalheLista, ReadsTheCompanyAndParametersOfItsOwnListOrOfNone) {
    const struct {
        const char* caso;
        int empresaPrimeira; // company of the first list
        int empresaSegunda;  // company of the second list
        Detalhe detalhe;
        int empresa;
        bool dataAbate;
        bool dataValidade;
        bool numeroLote;
        QVariant pallet;
        double layoutGancheira;
        double maximaEtiquetas;
    } casos[] = {
        {"first list on company 2, second on 1", 2, 1, Detalhe::DaPrimeiraLista, 2, true, false, true, 77, 42,
         8},
        {"first list on company 1, second on 2",
         1,
         2,
         Detalhe::DaPrimeiraLista,
         1,
         false,
         true,
         false,
         {},
         41,
         5},
        {"second list on company 2", 1, 2, Detalhe::DaSegundaLista, 2, true, false, true, 77, 42, 8},
        {"no list while one on company 2 is open",
         0,
         2,
         Detalhe::SemListaComListaAberta,
         1,
         false,
         false,
         false,
         {},
         41,
         5},
        {"no list at all", 0, 0, Detalhe::SemListaNenhuma, 1, false, false, false, {}, 41, 5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DuasEmpresas f;
        std::unique_ptr<TF_Recepcao_Produto> primeira;
        std::unique_ptr<TF_Recepcao_Produto> segunda;
        if (c.empresaPrimeira != 0)
            primeira = f.listaDa(c.empresaPrimeira);
        if (c.empresaSegunda != 0)
            segunda = f.listaDa(c.empresaSegunda);
        std::unique_ptr<TF_Recepcao_Produto_Detalhe> semLista;
        TF_Recepcao_Produto_Detalhe* detalhe = nullptr;
        switch (c.detalhe) {
        case Detalhe::DaPrimeiraLista:
            detalhe = primeira->DetalheRecepcao();
            break;
        case Detalhe::DaSegundaLista:
            detalhe = segunda->DetalheRecepcao();
            break;
        case Detalhe::SemListaComListaAberta:
        case Detalhe::SemListaNenhuma:
            semLista = std::make_unique<TF_Recepcao_Produto_Detalhe>();
            detalhe = semLista.get();
            break;
        }
        ASSERT_NE(detalhe, nullptr);
        const TelaRegistroCaixa tela = detalhe->TelaRegistro();
        EXPECT_EQ(tela.codigoEmpresa.toInt(), c.empresa);
        EXPECT_EQ(tela.utilizaDataAbate, c.dataAbate);
        EXPECT_EQ(tela.utilizaDataValidade, c.dataValidade);
        EXPECT_EQ(tela.utilizaNumeroLote, c.numeroLote);
        EXPECT_EQ(tela.idPalletRecepcao.isNull() || !tela.idPalletRecepcao.isValid(), c.pallet.isNull());
        if (!c.pallet.isNull()) {
            EXPECT_EQ(tela.idPalletRecepcao.toInt(), c.pallet.toInt());
        }
        EXPECT_EQ(tela.layoutGancheira, c.layoutGancheira);
        EXPECT_EQ(f.maximaEtiquetas(*detalhe), c.maximaEtiquetas);
    }
}

} // namespace
