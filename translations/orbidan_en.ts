<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>shoot the raiders before they carry off your wall</source>
        <translation>shoot the raiders before they carry off your wall</translation>
    </message>
    <message>
        <source>ORBIDAN %1: %2.</source>
        <translation>ORBIDAN %1: %2.</translation>
    </message>
    <message>
        <source>Prints these options and exits.</source>
        <translation>Prints these options and exits.</translation>
    </message>
    <message>
        <source>Prints the version and exits.</source>
        <translation>Prints the version and exits.</translation>
    </message>
    <message>
        <source>Draws the whole game N times larger, N from %1 to %2.</source>
        <translation>Draws the whole game N times larger, N from %1 to %2.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Usage: %1 [options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unknown option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--scale takes a whole number from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--scale takes a whole number from %1 to %2, not &apos;%3&apos;.</translation>
    </message>
</context>
<context>
    <name>FailureDialog</name>
    <message>
        <source>MISE NEÚSPĚŠNÁ    </source>
        <translation>MISSION FAILED    </translation>
    </message>
    <message>
        <source>V této bitvě došlo k začátku konce.Kelvové,pod</source>
        <translation>This battle was the beginning of the end. Led</translation>
    </message>
    <message>
        <source>vedenim Zerkone ukořistily všechny KALI-</source>
        <translation>by Zerkon, the Kelvas seized every KALI-</translation>
    </message>
    <message>
        <source>RITOVE cihly,které potřebovali pro energii</source>
        <translation>RITE brick they needed to power their deadly</translation>
    </message>
    <message>
        <source>pro své ničivé zbraně.Nejdřívé zotročily SELENI</source>
        <translation>weapons. First they enslaved the SELENI,</translation>
    </message>
    <message>
        <source>a postupně ostatní svobodné planety...       </source>
        <translation>then, one by one, the other free planets...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>V celém vesmíru byl zaznamenán rapidní ná-</source>
        <translation>All across the universe Zerkon&apos;s power grew</translation>
    </message>
    <message>
        <source>rust Zerkonovy moci a to byl ůplný konec</source>
        <translation>rapidly, and that was the very end of the people</translation>
    </message>
    <message>
        <source>lidí z planety ZEMĚ(SELENI)...sorry</source>
        <translation>of planet EARTH (SELENI)...sorry</translation>
    </message>
    <message>
        <source>Je jen na tobě,abys to změnil VOJÁKU!!!</source>
        <translation>It&apos;s up to you to change that, SOLDIER!!!</translation>
    </message>
</context>
<context>
    <name>FarewellBox</name>
    <message>
        <source>Zdraví vás Dravolin !</source>
        <translation>Dravolin salutes you !</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>HELP   -   Dravolin</source>
        <translation>HELP   -   Dravolin</translation>
    </message>
    <message>
        <source> Kelvové ůtočí !!!</source>
        <translation> The Kelvas attack !!!</translation>
    </message>
    <message>
        <source> Koukej střílet !!!</source>
        <translation> Get shooting !!!</translation>
    </message>
    <message>
        <source>Mrtvej Kelva , dobrej Kelva !!!</source>
        <translation>Dead Kelva , good Kelva !!!</translation>
    </message>
    <message>
        <source>Už je ti to jasný?</source>
        <translation>Got it now?</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Ne</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SuccessDialog</name>
    <message>
        <source>MISE ÚSPĚŠNÁ!!!</source>
        <translation>MISSION ACCOMPLISHED!!!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Lidé ze Země zvítězili nad Vessikem Zerkonem!!!   ,</source>
        <translation>The people of Earth have beaten Vessik Zerkon!!!</translation>
    </message>
    <message>
        <source>Všechna Zerkonova vojska byla zabita,Zerkon </source>
        <translation>All of Zerkon&apos;s armies were wiped out. Zerkon</translation>
    </message>
    <message>
        <source>nesnesl prohru a vzdalse ,lidé z Seleni</source>
        <translation>could not bear defeat and gave himself up;</translation>
    </message>
    <message>
        <source>ho vydali polomrtvého Lumerům.Takto jsi se</source>
        <translation>the Seleni handed him half-dead to the Lumers.</translation>
    </message>
    <message>
        <source>zbavil jednoho z Vessikích vládců.Země je zbave-</source>
        <translation>That rids you of one of the Vessik rulers. Earth</translation>
    </message>
    <message>
        <source>na Zerkonových ůtoků,doufejme na vždy.Ty jsi se</source>
        <translation>is free of Zerkon&apos;s attacks, for good, we hope. You</translation>
    </message>
    <message>
        <source>stal členem týmu RX-4 a jsi největší hrdina  </source>
        <translation>have joined team RX-4 and are the greatest hero</translation>
    </message>
    <message>
        <source>této doby. Selenové se stali pátou rasou!!! </source>
        <translation>of our age. The Seleni became the fifth race!!!</translation>
    </message>
    <message>
        <source>Škoda jen, že realita je jiná - ale co není, může být!</source>
        <translation>Too bad reality is different - but what isn&apos;t, may yet be!</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Skóre: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>Cihly: %1</source>
        <translation>Wall: %1</translation>
    </message>
    <message>
        <source>DRU!</source>
        <translation>DRU!</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Hra</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Začít misi</source>
        <translation>Start mission</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>UnhandledErrorBox</name>
    <message>
        <source>Exception %1 in module %2: %3.</source>
        <translation>Exception %1 in module %2: %3.</translation>
    </message>
</context>
</TS>
