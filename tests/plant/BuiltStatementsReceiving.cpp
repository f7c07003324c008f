#include "BuiltStatements.h"
#include "receiving/box/DocumentoCaixa.h"
#include "receiving/box/PassosRegistroCaixa.h"
#include "receiving/box/RegistraCaixa.h"
#include "receiving/detail/DetailHeader.h"
#include "receiving/detail/PesagemBalancao.h"
#include "receiving/detail/RecepcaoTriangular.h"
#include "receiving/detail/U_SelecionarBalanca.h"
#include "receiving/list/RelatorioRecepcao.h"
#include "receiving/list/U_Recepcao_Produto.h"
#include "receiving/stock_return/RetornoEstoqueCaixa.h"
#include "receiving/stock_return/U_RecepcaoProdutoDetalheRetornoEstoque.h"

namespace builtsql {

std::vector<BuiltText> ReceivingBuiltTexts() {
    std::vector<BuiltText> texts;
    // The receiving list: the header's insert and update of its update object, and the
    // receiving report's product query.
    texts.push_back({"src/receiving/list/U_Recepcao_Produto.cpp", "the receiving header's insert",
                     plant::TextoInsercaoRecepcao()});
    texts.push_back({"src/receiving/list/U_Recepcao_Produto.cpp", "the receiving header's update",
                     plant::TextoAlteracaoRecepcao()});
    texts.push_back({"src/receiving/list/RelatorioRecepcao.cpp", "the receiving report's products",
                     plant::TextoRelatorioRecepcao()});

    // src/receiving/detail/U_SelecionarBalanca.cpp: the station's scale items.
    texts.push_back({"src/receiving/detail/U_SelecionarBalanca.cpp", "the station's scale items",
                     plant::TextoBalancasEstacao()});

    // src/receiving/detail/RecepcaoTriangular.cpp: the export button's destination check, by the
    // chamber rule.
    for (const bool camara : {false, true})
        texts.push_back({"src/receiving/detail/RecepcaoTriangular.cpp",
                         camara ? "a destination in a chamber" : "a destination outside chambers",
                         plant::LinhasDestinoExportacao(camara).join(u'\n')});

    // src/receiving/detail/PesagemBalancao.cpp: the truck-scale weighing search.
    texts.push_back({"src/receiving/detail/PesagemBalancao.cpp", "the weighings of a company",
                     plant::SqlPesquisaPesagemBalancao(1)});

    // src/receiving/detail/DetailHeader.cpp: the header's order searches.
    for (const bool pedidoVenda : {false, true})
        texts.push_back({"src/receiving/detail/DetailHeader.cpp",
                         pedidoVenda ? "the sales order shipped against the boxes" : "the local export order",
                         plant::TextoPesquisaPedidosRomaneio(pedidoVenda)});

    // src/receiving/box/DocumentoCaixa.cpp: the expected box of each document type.
    for (const char* tipo : {"R", "P", "N"})
        texts.push_back({"src/receiving/box/DocumentoCaixa.cpp", std::string("document type ") + tipo,
                         plant::TextoCaixaDocumento(QString::fromLatin1(tipo))});

    // src/receiving/box/RegistraCaixa.cpp: the box row (the same columns for own and supplier
    // labels); the start as GravaCaixa hands it over.
    {
        plant::TelaRegistroCaixa tela;
        tela.usuario = QStringLiteral("USUARIO");
        plant::EstadoRegistroCaixa estado;
        const plant::RegistroCaixa registro(tela, estado);
        texts.push_back({"src/receiving/box/RegistraCaixa.cpp", "a box row",
                         plant::TextoInsereItemRecepcao(
                             QStringLiteral("INSERT /*PRG #315*/ INTO VORKA_VEN.ITEM_RECEPCAO_PRODUTO"),
                             registro.ColunasCaixa({}, QStringLiteral("00000001"), 1, 10, 0, 0))});
    }

    // src/receiving/stock_return/RegistraCaixaRetornoEstoque.cpp: the returned box row; the
    // start as GravaCaixas hands it over.
    {
        plant::TelaRetornoEstoque tela;
        plant::EstadoRetornoEstoque estado;
        texts.push_back(
            {"src/receiving/stock_return/RegistraCaixaRetornoEstoque.cpp", "a returned box",
             plant::TextoInsereItemRecepcao(
                 QStringLiteral("INSERT INTO /*PRG #000*/ VORKA_VEN.ITEM_RECEPCAO_PRODUTO"),
                 plant::RetornoEstoqueCaixa::ColunasCaixa(tela, estado, {}, QStringLiteral("00000001"), 1, 10,
                                                          QStringLiteral("USUARIO"), 0, 0))});
    }

    // src/receiving/stock_return/RetornoEstoqueCaixa.cpp: the document check of a returned box.
    texts.push_back({"src/receiving/stock_return/RetornoEstoqueCaixa.cpp", "the returned box on its document",
                     plant::TextoCaixaDocumentoRetorno()});

    // src/receiving/stock_return/U_RecepcaoProdutoDetalheRetornoEstoque.cpp: the entity and
    // outgoing-document lookups and the typed document's check, by the authorisation rule.
    const char* const detalheRetorno =
        "src/receiving/stock_return/U_RecepcaoProdutoDetalheRetornoEstoque.cpp";
    texts.push_back({detalheRetorno, "the entity search", plant::TextoPesquisaEntidadeRetorno()});
    texts.push_back({detalheRetorno, "the outgoing-document search", plant::TextoPesquisaDocumentoRetorno()});
    for (const bool exigeAutorizado : {false, true})
        texts.push_back({detalheRetorno, exigeAutorizado ? "an authorised document" : "a cancelled document",
                         plant::TextoDocumentoRetorno(exigeAutorizado)});
    return texts;
}

} // namespace builtsql
