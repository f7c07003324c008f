#pragma once

#include "devices/LabelPorts.h"
#include "platform/data/FieldType.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace plant {

// One named parameter of a label layout's data query: its name, its value and the type it is
// bound with (1 text, 3 32-bit integer, 6 floating point, 11 date-time).
struct TParametrosEtiqueta {
    QString nome;
    QVariant valor;
    platform::FieldType tipoDados = platform::FieldType::ftString;
};
using PParametrosEtiqueta = TParametrosEtiqueta*;

// The parameters handed to a layout's data query; owns its entries.
class TParametrosEtiquetaList {
public:
    // Appends Value (taking it over); its index.
    int Add(std::unique_ptr<TParametrosEtiqueta> Value);
    int Count() const { return static_cast<int>(items_.size()); }
    PParametrosEtiqueta Get(int Index) const { return items_.at(static_cast<size_t>(Index)).get(); }
    // The first entry whose name equals ParamName without regard to case; nullptr when none.
    PParametrosEtiqueta GetParam(const QString& ParamName) const;

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> items_;
};

// The layout id as messages write it: a number, without decimals when it has none.
QString TextoIdLayout(double IdLayout);

// Fills the ZPL layout IdLayout once per row of its data query (SqlFixa when not empty) and
// sends each filled text to Porta; records the layout's use per row. The resolution is
// Resolucao, or the station's ("1" when it has none). Raises platform::Exception with the
// operator's text on every failure: layout not found, empty SQL or template, a resolution
// other than "1", "2", "3", a parameter the list does not provide or that cannot be bound, a
// database error, a data query without rows, a port failure. AntesDeEnviar, when set, runs
// before each text is sent (a label job commits its pending work there).
void ImprimeLayoutZPL(const TParametrosEtiquetaList& Lista, const QString& Porta, const QString& SqlFixa,
                      double IdLayout, const QString& Resolucao,
                      const std::function<void()>& AntesDeEnviar = {});

// A placeholder value made harmless for a ZPL template: the command prefixes "^" and "~"
// and control characters become spaces.
QString NeutralizaValorZPL(const QString& valor);

// Fills one template from one row: every "<<label>>" present in exact case is replaced,
// ignoring case, by the value; then every "<<UNICODE label>>" present in exact case by the
// value decoded from hexadecimal UTF-16. Labels and values go in column order.
QString PreencheTemplateZPL(const QString& modelo, const std::vector<std::pair<QString, QString>>& colunas);

// Which label path sends a text: the fixed-width path writes "PRN" to the text channel,
// the ZPL and GRF paths send it to the default queue as a raw job.
enum class CaminhoEnvio { Zpl, TextoFixo };

// Sends one text to a printer port (see LabelPorts.h); nothing when the trimmed text is empty.
// UTF-8 followed by a line break on devices and files. Raises platform::Exception
// "Problemas ao abrir conexão com a porta " + Porta + " da impressora !" on any failure.
void EnviaTextoImpressora(const QString& Texto, const QString& Porta,
                          CaminhoEnvio caminho = CaminhoEnvio::Zpl);

// A raw job of Texto (UTF-8) titled "Spooler Document Name" to the first queue whose name
// contains NomeImpressora (both upper-cased), or to the current printer when none does; the
// process's current printer is left as it is.
RawJobResult ImprimeRawSpooler(const QString& NomeImpressora, const QString& Texto);

} // namespace plant
