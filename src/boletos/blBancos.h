/*
 * Declares the functions that create the bank objects, with the signature FabricaBanco asks for,
 * so that their addresses can go into the registry. Callers need just the base class
 * TblBancoClasse and never see the concrete types. Each call hands the object to the caller
 * through the unique_ptr.
 */
#pragma once

#include "boletos/blBancoClasse.h"

#include <memory>

namespace plant::boletos {

// The factories of the bank classes, one per bank unit.
std::unique_ptr<TblBancoClasse> CriarTblBanco707();
std::unique_ptr<TblBancoClasse> CriarTblBanco237();
// The zeros belong to the name: ParteBanco pads code 1 to 001, and the lookup then asks for
// TblBanco001.
std::unique_ptr<TblBancoClasse> CriarTblBanco001();
std::unique_ptr<TblBancoClasse> CriarTblBanco004();
std::unique_ptr<TblBancoClasse> CriarTblBanco275();
std::unique_ptr<TblBancoClasse> CriarTblBanco356();
std::unique_ptr<TblBancoClasse> CriarTblBanco033();
std::unique_ptr<TblBancoClasse> CriarTblBanco341();
std::unique_ptr<TblBancoClasse> CriarTblBanco453();
std::unique_ptr<TblBancoClasse> CriarTblBanco422();
std::unique_ptr<TblBancoClasse> CriarTblBanco399();
std::unique_ptr<TblBancoClasse> CriarTblBanco479();
std::unique_ptr<TblBancoClasse> CriarTblBanco409();
std::unique_ptr<TblBancoClasse> CriarTblBanco347();
std::unique_ptr<TblBancoClasse> CriarTblBanco653();
std::unique_ptr<TblBancoClasse> CriarTblBanco745();
std::unique_ptr<TblBancoClasse> CriarTblBanco748();
std::unique_ptr<TblBancoClasse> CriarTblBanco756();
std::unique_ptr<TblBancoClasse> CriarTblBanco104();
std::unique_ptr<TblBancoClasse> CriarTblBanco246();
std::unique_ptr<TblBancoClasse> CriarTblBanco212();
std::unique_ptr<TblBancoClasse> CriarTblBanco643();
std::unique_ptr<TblBancoClasse> CriarTblBanco224();
std::unique_ptr<TblBancoClasse> CriarTblBanco021();
std::unique_ptr<TblBancoClasse> CriarTblBanco604();
std::unique_ptr<TblBancoClasse> CriarTblBanco329();
std::unique_ptr<TblBancoClasse> CriarTblBanco457();

} // namespace plant::boletos
