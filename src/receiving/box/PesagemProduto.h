#pragma once

#include "platform/base/DateTime.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace plant {

// The plant's own box code of a weighed box: the box number ("00000000000" with a company
// prefix, else "00000000"), the EAN right-aligned to 13 characters, the weight in grams
// ("0000000"), "3", the receiving date "YYMMDD", "01" and "A": 38 or 41 characters.
QString CodigoCaixaPesagem(double numeroCaixa, bool comPrefixoEmpresa, const QString& ean, double pesoKg,
                           platform::TDateTime dataRecepcao);

// One part of a product weighing: the product whose box is weighed, the composite product it is
// a part of (0 for a plain product), and its share of the weight.
struct PartePesagem {
    double sequencialProduto = 0; // the box's product
    double produtoComposto = 0;   // the composite product; 0 for the product itself
    double percentualPeso = 0;    // 0 for the product itself
};

// The parts to weigh for a product (Q_VerificaProdutoComposto): the sale composition of the
// product when it is not a packing-list composition; when it has none, for a transfer
// receiving ("E") the parts of its composition; otherwise the product itself.
std::vector<PartePesagem> PartesPesagem(double sequencialProduto, const QString& tipoRecepcao);

// The weight of one box of a part: the part's share of the weighed weight, split over the
// pieces of a hook rack (Gancheira), and rounded to one decimal by Redonda when the company
// rounds rack weights (Arredonda) and the box is on a rack or bone-in (Osso); rack pieces
// not rounded that way keep three decimals.
struct PesoParte {
    double pesoItem = 0; // the part's weight (the rack total)
    double peso = 0;     // the weight of one box
};
PesoParte CalculaPesoParte(double pesoPesado, const PartePesagem& parte, bool gancheira, int pecasGancheira,
                           bool arredonda, bool osso);

// The product of a weight-band category for a weight: the product of the first band (by
// upper limit) whose upper limit is at least the weight; null when no band takes it.
QVariant ProdutoFaixaPeso(double codigoCategoria, double peso);

// The tare components of the last product tare lookup (the form's p_ fields).
struct TaraProduto {
    double p_pesoCarretilha = 0;
    double p_pesoGancheira = 0;
    double p_tara_embalagem = 0;
    double p_tara_caixa = 0;
    double p_tara_total_und = 0;
    double tara = 0; // the result: total tare plus reel and hook rack
};

// The tare of a product by its code (Q_Tara) for QtdCaixas boxes (the rack's pieces when weighed
// on a hook rack, else 1): the database's gross tare of the product, per box; products carried
// on a reel ("CCO") add the reel's tare and, when they use hook racks, the rack's (the product's
// own when above 0, else the company's).
TaraProduto BuscaTaraProduto(const QString& codigo_produto, int qtdCaixas, const QVariant& codigoEmpresa);
// The company's reel tare alone, every other component 0.
TaraProduto BuscaTaraCarretilha(const QVariant& codigoEmpresa);

// A weight-band category's choice for a confirmed reading: the band's product for the net
// weight shown, its tare, and the net weight again from the gross weight of that same reading
// (the scale's, or the typed net plus the tare it was typed against) less the new tare. Without
// a band: the large-font message (size 22) naming the category and the weight, and no product.
struct FaixaPesagem {
    QVariant codigoProduto; // null: no band takes the weight
    TaraProduto tara;
    double pesoLiquido = 0;
};
FaixaPesagem EscolheFaixaPeso(double codigoCategoria, double pesoMostrado, const QString& textoPeso,
                              double pesoBrutoLido, int qtdCaixas, const QVariant& codigoEmpresa);

// The product's EAN for the company, left-padded with zeros to 13; empty when it has none.
QString CodigoEanProduto(double sequencialProduto, const QVariant& codigoEmpresa);

// What a confirmed product weighing takes from the screen.
struct PesagemInformada {
    double sequencialProduto = 0; // the entered product
    QString textoProduto;         // its code as typed
    double peso = 0;              // the weight edit (net, kg)
    QString tipoRecepcao;
    platform::TDateTime dataRecepcao = 0;
    QVariant codigoAlmoxarifado;
    QString textoAlmoxarifado;
    QVariant codigoEmpresa;
    QString numeroCaixa; // typed on the weighing panel; empty: a new number per part
    QString prefixoEmpresaEtiqueta;
    bool gancheira = false;
    int pecasGancheira = 1;
    bool arredonda = false; // the company rounds rack weights (vArredondaPesoGancheira = 1)
    QVariant dataValidade;  // null when the edit is hidden or empty
    QVariant dataAbate;     // null when empty: the server's date
};

// One box code of a weighing, with what the registration reads of the form for it.
struct CaixaPesada {
    QString codigo;
    double vSequencial_produto_composto = 0;
    double peso_item = 0;
    int vProdutoTerceiro = 0;
    bool informouCaixa = false;
    bool ultima = false; // the last part of the weighing
};

// The screen's own steps of each part, between the checks of MontaPesagemProduto.
struct EtapasPesagem {
    // After the store check, before the weight check: the weighing is disarmed.
    std::function<void()> Desarma;
    // After the weight check: a traced receiving asks for the piece (false stops the weighing).
    std::function<bool()> ConfirmaPeca;
    // After the refusal of a validity date before the slaughter date.
    std::function<void()> ValidadeRecusada;
};

// Builds the box code of each part of a weighing and hands it over (Entrega answers whether
// the box was registered): refuses a validity date before the slaughter date before any code,
// and stops at a store not active for the product, a weight of 0 or less, a product without
// EAN for the company, or a failed new box number (each with its message). Answers the result
// of the last part handed over; false when it stopped.
bool MontaPesagemProduto(const PesagemInformada& pesagem,
                         const std::function<bool(const CaixaPesada&)>& Entrega,
                         const EtapasPesagem& etapas = {});

// The product's line marks it bone-in (carne_com_osso = 1).
bool ProdutoComOsso(double sequencialProduto);

} // namespace plant
