// Bank return files of every bank that reads them: any bytes either read into titles or are
// refused with an error; a title read never has a negative amount.
#include "FuzzInput.h"
#include "boletos/blBancoRegistro.h"
#include "boletos/blCobranca.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = [] {
        plant::boletos::registerBankClasses();
        return true;
    }();
    (void)registered;
    fuzz::Input in(data, size);
    plant::boletos::TblCobranca cobranca;
    cobranca.NomeArquivo = fuzz::ScratchFile(in.Rest(), QStringLiteral("RETORNO.RET"));
    bool read = false;
    fuzz::Refusable([&] { read = cobranca.LerRetorno(); });
    if (read) {
        for (int i = 0; i < cobranca.Titulos().Count(); ++i)
            fuzz::Check(!(cobranca.Titulos().Items(i).ValorDocumento < plant::boletos::Currency()));
    }
    return 0;
}
