#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace plant::boletos {

class TBoleto;
class TblTitulo;

// The slip form of the title's bank, made and filled: 399 without registration
// TBoletoSemRegistro, 104 TBoleto104, 021 TBoleto021, any other TBoleto.
std::unique_ptr<TBoleto> FormularioPreenchido(TblTitulo& titulo);

// Switches the form's printer to the first installed printer whose name, in upper case, holds
// "PDF"; with none the form keeps its printer. The system's default printer is untouched.
void SelecionarImpressoraPDF(TBoleto& ABoleto);

// Prints the form on its printer (the default one when it names none). Raises EInOutError when
// no printer is installed: nothing prints.
void ImprimirFormulario(TBoleto& ABoleto);

// The installed printers' names. Tests put a list of their own in place.
using ListaImpressoras = std::function<QStringList()>;
QStringList ImpressorasInstaladas();
// Tests: where the slips print. The function gets the printer and the name of the form's printer
// (empty for the default one), sets the printer up (for instance PrintSupport's PDF output) and
// stands in for the installed-printer check.
using PreparoImpressora = std::function<void(QPrinter& printer, const QString& impressora)>;

class ScopedImpressorasBoleto {
public:
    ScopedImpressorasBoleto(ListaImpressoras lista, PreparoImpressora preparo);
    ~ScopedImpressorasBoleto();
    ScopedImpressorasBoleto(const ScopedImpressorasBoleto&) = delete;
    ScopedImpressorasBoleto& operator=(const ScopedImpressorasBoleto&) = delete;

private:
    ListaImpressoras listaAnterior_;
    PreparoImpressora preparoAnterior_;
};

// The PDF file name of a title: "Tit" + NossoNumero + NumeroDocumento + the digits of Quando
// written in the short date format, a blank and the long time format + ".pdf". Characters that
// would leave the folder or that no file name may hold ("/", "\\", ":", control characters)
// become "_".
QString NomeArquivoPDF(const TblTitulo& titulo, double quando);

} // namespace plant::boletos
