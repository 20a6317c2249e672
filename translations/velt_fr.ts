<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DesktopShell</name>
    <message>
        <source>Show VELTPLUS</source>
        <translation>Afficher VELTPLUS</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Ends the program (the tray menu&apos;s last item).</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Secondes restantes</translation>
    </message>
    <message>
        <source>Analysis running</source>
        <translation>Analyse en cours</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>Désactiver/Activer</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Applications…</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>VELTPLUS
No mouse connected</source>
        <translation>VELTPLUS
Aucune souris connectée</translation>
    </message>
    <message>
        <source>VELTPLUS
The mouse is attached but cannot be opened</source>
        <translation>VELTPLUS
La souris est branchée mais ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Bouton du milieu</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>Bouton Suivant</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Bouton Précédent</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>Enregistrer avant l’événement</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>Enregistrer après l’événement</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>Insérer un événement souris</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>Insérer un délai</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>Modifier le délai</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Events scroll bar</source>
        <translation>Barre de défilement des événements</translation>
    </message>
    <message>
        <source>Please stop recording</source>
        <translation>Arrêtez l’enregistrement</translation>
    </message>
    <message>
        <source>New macro name</source>
        <translation>Nom de la nouvelle macro</translation>
    </message>
    <message>
        <source>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</source>
        <translation>L’enregistrement capte toutes les touches. Appuyez trois fois de suite sur Échap pour l’arrêter ; ces trois appuis ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</source>
        <translation>Ce bureau ne laisse pas VELTPLUS prendre ses raccourcis système : des touches comme Super ou Ctrl+Alt+L peuvent agir sur le bureau pendant l’enregistrement et ne sont alors pas enregistrées.</translation>
    </message>
    <message>
        <source>Default commands</source>
        <translation>Commandes par défaut</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Scroll click</source>
        <translation>Clic molette</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The function of the mouse&apos;s side button: forward in a browser&apos;s history.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The function of the mouse&apos;s side button: back in a browser&apos;s history.</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI +</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI −</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>Profil suivant</translation>
    </message>
    <message>
        <source>Profile swith down</source>
        <translation>Profil précédent</translation>
    </message>
    <message>
        <source>Profile swith roll</source>
        <translation>Profils en boucle</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Défiler vers le bas</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>Attribuer une touche…</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>Attribuer une macro</translation>
    </message>
    <message>
        <source>Disable button</source>
        <translation>Désactiver le bouton</translation>
    </message>
    <message>
        <source>lift distance test failed</source>
        <translation>Échec du test de la distance de levée</translation>
    </message>
    <message>
        <source>lift distance save failed</source>
        <translation>Échec de l’enregistrement de la distance de levée</translation>
    </message>
    <message>
        <source>LED on</source>
        <translation>LED allumée</translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED éteinte</translation>
    </message>
    <message>
        <source>Select zones</source>
        <translation>Choisir les zones</translation>
    </message>
    <message>
        <source>DPI indicator</source>
        <translation>Indicateur DPI</translation>
    </message>
    <message>
        <source>DPI buttons</source>
        <translation>Boutons DPI</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Scroll wheel colour</source>
        <translation>Couleur de la molette</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>DPI indicator colour</source>
        <translation>Couleur de l’indicateur DPI</translation>
    </message>
    <message>
        <source>DPI buttons colour</source>
        <translation>Couleur des boutons DPI</translation>
    </message>
    <message>
        <source>Logo colour</source>
        <translation>Couleur du logo</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Clignotant</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>Pulsation</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>Colour shift</source>
        <translation>Défilement des couleurs</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Couleur fixe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Takes the next key pressed, whichever it is, then moves the focus to OK. Return there assigns the key, Esc cancels, Shift+Tab comes back here for another key.</source>
        <translation>Prend la prochaine touche appuyée, quelle qu’elle soit, puis place le focus sur OK. Entrée y attribue la touche, Échap annule, Maj+Tab revient ici pour une autre touche.</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Type a new name for this profile. OK renames it; Cancel keeps the old name.</source>
        <translation>Saisissez un nouveau nom pour ce profil. OK le renomme ; Annuler garde l’ancien nom.</translation>
    </message>
    <message>
        <source>Left click is needed</source>
        <translation>Le clic gauche est nécessaire</translation>
    </message>
    <message>
        <source>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</source>
        <translation>Au moins un bouton doit garder le clic gauche, sinon la souris ne pourrait plus cliquer. Attribuez d’abord le clic gauche à un autre bouton.</translation>
    </message>
    <message>
        <source>Delete this macro?</source>
        <translation>Supprimer cette macro ?</translation>
    </message>
    <message>
        <source>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</source>
        <translation>La macro quitte la liste des macros et les boutons qui l’utilisent reprennent leur fonction par défaut. OK la supprime ; Annuler la garde.</translation>
    </message>
    <message>
        <source>Analyze the surface</source>
        <translation>Analyser la surface</translation>
    </message>
    <message>
        <source>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</source>
        <translation>Posez la souris sur la surface que vous utilisez et bougez-la pendant une dizaine de secondes. OK démarre.</translation>
    </message>
    <message>
        <source>Analyzing the surface</source>
        <translation>Analyse de la surface</translation>
    </message>
    <message>
        <source>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</source>
        <translation>Continuez à bouger la souris jusqu’à la fin du compte à rebours. Annuler arrête l’analyse.</translation>
    </message>
    <message>
        <source>Analysis finished</source>
        <translation>Analyse terminée</translation>
    </message>
    <message>
        <source>The surface has been measured. OK shows its quality on the sensor page.</source>
        <translation>La surface a été mesurée. OK affiche sa qualité sur la page du capteur.</translation>
    </message>
    <message>
        <source>Reset all profiles?</source>
        <translation>Réinitialiser tous les profils ?</translation>
    </message>
    <message>
        <source>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</source>
        <translation>Les cinq profils reprennent leurs réglages et noms par défaut et sont écrits dans la souris. Les macros enregistrées restent dans la liste. OK réinitialise ; Annuler les garde.</translation>
    </message>
    <message>
        <source>Assign a single key</source>
        <translation>Attribuer une touche</translation>
    </message>
    <message>
        <source>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</source>
        <translation>Appuyez sur la touche à envoyer : toute touche compte, Échap, Tab, Entrée et les modificateurs aussi. Ensuite, sur OK, Entrée l’attribue, Échap annule, Maj+Tab en prend une autre.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>Événements de la macro</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>Nouvelle macro</translation>
    </message>
    <message>
        <source>Delete macro</source>
        <translation>Supprimer la macro</translation>
    </message>
    <message>
        <source>Record delays</source>
        <translation>Enregistrer les délais</translation>
    </message>
    <message>
        <source>Record presses only</source>
        <translation>Appuis seulement</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Bouton 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Bouton 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Bouton 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Bouton 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Bouton 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Bouton 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Bouton 7</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125 Hz</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 Hz</translation>
    </message>
    <message>
        <source>1000 Hz</source>
        <translation>1000 Hz</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Vitesse du double-clic</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Vitesse de défilement</translation>
    </message>
    <message>
        <source>Pointer acceleration</source>
        <translation>Accélération du pointeur</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X et Y séparés</translation>
    </message>
    <message>
        <source>Refined mode</source>
        <translation>Mode précis</translation>
    </message>
    <message>
        <source>DPI X</source>
        <translation>DPI X</translation>
    </message>
    <message>
        <source>DPI Y</source>
        <translation>DPI Y</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Vitesse du pointeur</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <translation>Distance de levée</translation>
    </message>
    <message>
        <source>Surface quality</source>
        <translation>Qualité de la surface</translation>
    </message>
    <message>
        <source>Surface level</source>
        <translation>Niveau de la surface</translation>
    </message>
    <message>
        <source>Analyze surface</source>
        <translation>Analyser la surface</translation>
    </message>
    <message>
        <source>Lift-off test</source>
        <translation>Test de levée</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Save lift-off distance</source>
        <translation>Enregistrer la distance de levée</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Keep the mouse still on the</source>
        <translation>Gardez la souris immobile sur</translation>
    </message>
    <message>
        <source>surface while it is analysed.</source>
        <translation>la surface pendant l’analyse.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>Assistance en ligne</translation>
    </message>
    <message>
        <source>Product registration</source>
        <translation>Enregistrement du produit</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>VELTUpdate cannot use the firmware package in</source>
        <translation>VELTUpdate ne peut pas utiliser le paquet de micrologiciel dans</translation>
    </message>
    <message>
        <source>Nothing was sent. Start VELTUpdate with --package DIR</source>
        <translation>Rien n’a été envoyé. Lancez VELTUpdate avec --package DIR</translation>
    </message>
    <message>
        <source>naming a folder that holds a firmware package.</source>
        <translation>en nommant un dossier qui contient un paquet.</translation>
    </message>
    <message>
        <source>Nothing was sent to the mouse.</source>
        <translation>Rien n’a été envoyé à la souris.</translation>
    </message>
    <message>
        <source>Firmware version of your mouse:</source>
        <translation>Version du micrologiciel de la souris :</translation>
    </message>
    <message>
        <source>The package holds the same version:</source>
        <translation>Le paquet contient la même version :</translation>
    </message>
    <message>
        <source>there is nothing to update.</source>
        <translation>il n’y a rien à mettre à jour.</translation>
    </message>
    <message>
        <source>The firmware of your mouse is newer than this package&apos;s.</source>
        <translation>Le micrologiciel de la souris est plus récent que celui du paquet.</translation>
    </message>
    <message>
        <source>Your mouse runs firmware version:</source>
        <translation>La souris a le micrologiciel :</translation>
    </message>
    <message>
        <source>This package holds the older version:</source>
        <translation>Le paquet contient l’ancienne :</translation>
    </message>
    <message>
        <source>OK installs the package&apos;s firmware anyway;</source>
        <translation>OK installe quand même le micrologiciel du paquet ;</translation>
    </message>
    <message>
        <source>Cancel leaves the mouse as it is.</source>
        <translation>Annuler laisse la souris telle quelle.</translation>
    </message>
    <message>
        <source>A new firmware is available for your mouse.</source>
        <translation>Un nouveau micrologiciel est disponible.</translation>
    </message>
    <message>
        <source>Update from</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>to version</source>
        <translation>à la</translation>
    </message>
    <message>
        <source>Keep the mouse connected during the update.</source>
        <translation>Gardez la souris branchée pendant la mise à jour.</translation>
    </message>
    <message>
        <source>OK starts it; Cancel leaves the mouse as it is.</source>
        <translation>OK la lance ; Annuler laisse la souris telle quelle.</translation>
    </message>
    <message>
        <source>The update ran into a problem:</source>
        <translation>La mise à jour a rencontré un problème :</translation>
    </message>
    <message>
        <source>The firmware was sent to the mouse.</source>
        <translation>Le micrologiciel a été envoyé à la souris.</translation>
    </message>
    <message>
        <source>The mouse restarts now: keep it connected</source>
        <translation>La souris redémarre : gardez-la branchée</translation>
    </message>
    <message>
        <source>for about ten seconds.</source>
        <translation>une dizaine de secondes.</translation>
    </message>
    <message>
        <source>The firmware update has finished.</source>
        <translation>La mise à jour du micrologiciel est terminée.</translation>
    </message>
    <message>
        <source>Now running version:</source>
        <translation>Version en cours :</translation>
    </message>
    <message>
        <source>Click OK to close VELTUpdate.</source>
        <translation>Cliquez sur OK pour fermer VELTUpdate.</translation>
    </message>
    <message>
        <source>Sending the firmware to the mouse.</source>
        <translation>Envoi du micrologiciel à la souris.</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse until it has finished.</source>
        <translation>Ne débranchez pas la souris avant la fin.</translation>
    </message>
    <message>
        <source>This takes about half a minute.</source>
        <translation>Cela prend environ une demi-minute.</translation>
    </message>
    <message>
        <source>Reading the firmware package and looking</source>
        <translation>Lecture du paquet de micrologiciel et</translation>
    </message>
    <message>
        <source>for the mouse. This can take a moment.</source>
        <translation>recherche de la souris. Cela peut prendre un moment.</translation>
    </message>
    <message>
        <source>Looking for the mouse</source>
        <translation>Recherche de la souris</translation>
    </message>
    <message>
        <source>Firmware package incorrect</source>
        <translation>Paquet de micrologiciel incorrect</translation>
    </message>
    <message>
        <source>Cannot reach the mouse</source>
        <translation>Souris injoignable</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>Micrologiciel à jour</translation>
    </message>
    <message>
        <source>Mouse firmware is newer</source>
        <translation>Micrologiciel de la souris plus récent</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>Update problem</source>
        <translation>Problème de mise à jour</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Mise à jour réussie</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>Mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Pick a colour, or type its red, green and blue (0 to 255) below.</source>
        <translation>Choisissez une couleur, ou saisissez ci-dessous son rouge, vert et bleu (0 à 255).</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</source>
        <translation>Choisissez une macro, démarrez l’enregistrement et tapez les touches ; trois Échap de suite l’arrêtent. Un clic droit sur un événement insère des boutons de souris ou des délais.</translation>
    </message>
    <message>
        <source>VELT gaming mouse settings</source>
        <translation>Réglages de la souris gaming VELT</translation>
    </message>
    <message>
        <source>Button functions</source>
        <translation>Fonctions des boutons</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>Taux d’interrogation</translation>
    </message>
    <message>
        <source>Desktop pointer</source>
        <translation>Pointeur du bureau</translation>
    </message>
    <message>
        <source>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</source>
        <translation>Ces trois réglages sont ceux de votre bureau : ils suivent le profil utilisé mais ne sont pas stockés dans la souris.</translation>
    </message>
    <message>
        <source>DPI levels</source>
        <translation>Niveaux DPI</translation>
    </message>
    <message>
        <source>Pointer speed and lift-off</source>
        <translation>Vitesse et levée</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Non mesurée</translation>
    </message>
    <message>
        <source>Poor tracking</source>
        <translation>Suivi faible</translation>
    </message>
    <message>
        <source>Fair tracking</source>
        <translation>Suivi moyen</translation>
    </message>
    <message>
        <source>Good tracking</source>
        <translation>Bon suivi</translation>
    </message>
    <message>
        <source>Excellent tracking</source>
        <translation>Excellent suivi</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>VELT support on the web</source>
        <translation>Assistance VELT sur le web</translation>
    </message>
    <message>
        <source>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</source>
        <translation>Les boutons de droite ouvrent le site d’assistance VELT dans votre navigateur : aide sur la souris, enregistrement du produit, logiciels et manuels, réponses aux questions fréquentes.

La version du micrologiciel est lue dans la souris à chaque ouverture de cette page ; « -.-- » signifie qu’aucune souris n’a été trouvée.</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>button pressed</comment>
        <extracomment>A mouse button event: the button goes down (is pressed).</extracomment>
        <translation>Appui</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>button released</comment>
        <extracomment>A mouse button event: the button comes up (is released).</extracomment>
        <translation>Relâchement</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned down (towards the user).</extracomment>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned up (away from the user).</extracomment>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>VELTPLUS Firmware Updates</source>
        <translation>Mises à jour du micrologiciel VELTPLUS</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Version du micrologiciel de la souris</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>Version du micrologiciel du paquet</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Package folder</source>
        <translation>Dossier du paquet</translation>
    </message>
    <message>
        <source>Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>Le logiciel recherche le périphérique en mode bootloader ; cela peut prendre plusieurs minutes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Could not save the profile file %1</source>
        <translation>Impossible d’enregistrer le fichier de profil %1</translation>
    </message>
    <message>
        <source>Could not save the macro library in %1</source>
        <translation>Impossible d’enregistrer la bibliothèque de macros dans %1</translation>
    </message>
    <message>
        <source>not found velt mouse</source>
        <translation>Souris VELT introuvable</translation>
    </message>
    <message>
        <source>Set_current_profile_id Error</source>
        <translation>Impossible d’activer le profil dans la souris (Set_current_profile_id)</translation>
    </message>
    <message>
        <source>Write_profile Error</source>
        <translation>Impossible d’écrire le profil dans la souris (Write_profile)</translation>
    </message>
</context>
</TS>
