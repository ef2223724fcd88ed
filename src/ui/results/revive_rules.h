#pragma once
// The revive screens' rules as the run asks for them: the in-place revive's back key, price and privilege
// (InSituResurrectionDataModule) and the checkpoint revive's offer (ArchivePointResurrectionDataModule).
// The shell's wiring installs both at start-up; they read the modules' own process-wide state.

class RunArchivePointServices;
class RunInSituServices;

const RunInSituServices& InSituRulesForRun();
const RunArchivePointServices& ArchivePointRulesForRun();
