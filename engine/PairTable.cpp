/*
 * Holds one travel story for each unordered pair of signs and finds a story's row from two sign
 * names given in either order. Each row is keyed by an English title, and each story is stored
 * untranslated under the "PairTable" context. findPairRow builds the title for both orders of the
 * two names and scans the table. translatedPairTitle takes a stored title apart at " and " and
 * rebuilds it from translated parts, so the English title stays the key while the windows show the
 * translated one.
 */
#include "engine/PairTable.h"

#include "engine/SignTable.h"
#include "engine/Translatable.h"

#include <string>

namespace quenlow {

// There are 78 rows, one for each of the 12 × 13 / 2 unordered pairs, same-sign pairs included.
// Each pair appears only once, with the earlier sign in SignNames order first: "Aries and Taurus"
// exists but "Taurus and Aries" does not. Adding a reversed duplicate would never be reached,
// because findPairRow returns the first row that matches either order. The row count is part of
// the array type, so adding or removing a row also means changing 78 here and wherever the type is
// declared. Row indexes are what findPairRow returns, so reordering rows changes which index
// stands for which pair.
const std::array<PairRow, 78> PairTable = {{
    {"Aries and Aries",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Two rams at a baggage carousel in Nairobi are already arguing over whose bag will come "
         "out first. In the Maasai Mara the contest moves to the front seat of the safari "
         "vehicle, and the guide, who has driven competitive families before, flips a coin for it "
         "each morning. On the second day the loser rides in the back, looking out the wrong "
         "side, and so is the one who sees a cheetah climb onto a termite mound not thirty yards "
         "off.")},
    {"Aries and Taurus",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "In Antigua, Guatemala, the ram wants a volcano, the bull breakfast in a courtyard cafe. "
         "Pacaya wins, with a local guide. The ram charges up the black cinder trail; the bull "
         "hires one of the horse taxis that wait at the trailhead. On the lava field below the "
         "summit the bull is toasting a marshmallow over a warm vent when the ram arrives, "
         "red-faced, and asks for one.")},
    {"Aries and Gemini",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "On the flight to Taipei the twins read aloud about Raohe Street's night market, and by "
         "touchdown the ram has a plan: eat all of it. They climb Elephant Mountain in the "
         "morning and spend the evening eating, from the pepper buns at the temple gate to the "
         "last grilled squid. The next leg goes worse: the tickets to Hualien stay on the "
         "nightstand, and the twins spend the two-hour wait for the next train making friends on "
         "the platform while the ram paces.")},
    {"Aries and Cancer",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The ram's idea of bliss is a night in a tent after a day on a mountain bike, but the "
         "crab booked this trip. In the Philippines it starts on Corregidor, the island fortress "
         "in Manila Bay where American and Filipino troops held out in 1942, and they quarrel "
         "when the ram rushes the ruins the crab wants to take slowly. El Nido mends things: a "
         "day on a bangka, an outrigger boat, among limestone cliffs and hidden lagoons. The ram "
         "is first into the water at every stop, and the crab, who planned to stay aboard, is the "
         "last one out.")},
    {"Aries and Leo",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Loud, bright, and generous, the ram and the lion want a trip worth retelling. In South "
         "Africa that means a private reserve on the edge of Kruger National Park, an open "
         "vehicle with a ranger and a tracker, and then a suite in Cape Town below Table "
         "Mountain. Mars and the Sun both like to be in charge, and every dinner becomes a "
         "contest over the day's best tale. Back home the lion tells the story of the leopard in "
         "the marula tree, and tells it better than the ram, who spotted it.")},
    {"Aries and Virgo",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The maiden arrives with a laminated plan, two rain ponchos, and notes on the birds; the "
         "ram brings a backpack and a hunch. In Costa Rica the first detour eats half a day, and "
         "they have words at a fruit stand. Then a naturalist leads them over the hanging bridges "
         "of Monteverde, where the ram loves the height and the maiden spots a quetzal and writes "
         "down the time. Mercury made one a noticer and Mars the other a mover, yet on the bus to "
         "San José it is the ram who asks which bird that was, and when.")},
    {"Aries and Libra",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "At Noosa, on Australia's Sunshine Coast, the ram talks the scales into a surf lesson on "
         "the gentle waves of Main Beach. The scales stand up once, gracefully, and declare the "
         "sport mastered; the ram stays out until the instructor packs up. In the evening the "
         "scales choose: the boutiques of Hastings Street, then a table facing the water. Mars "
         "and Venus spend dinner arguing over who looked better on a board.")},
    {"Aries and Scorpio",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Belize has more than one trip can hold, and the ram and the scorpion want most of it: a "
         "guided hike in the Cockscomb jaguar reserve, cave tubing, and Half Moon Caye, hours out "
         "by boat. The scorpion calls the island a wasted day; the ram books it anyway. On the "
         "platform above the nesting red-footed boobies, the scorpion falls silent, then admits "
         "the ram was right, and the ram is too surprised to gloat.")},
    {"Aries and Sagittarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Any dare becomes a race for the ram and the archer, and Rotorua, on New Zealand's North "
         "Island, sells dares by the hour. They ride the Skyline luge down the hill five times, "
         "and every finish is disputed. Then a guide takes them rafting on the Kaituna River, "
         "over Tutea Falls, a drop of more than twenty feet. At dinner each plays the outfitter's "
         "video of the plunge in slow motion, to show who screamed.")},
    {"Aries and Capricorn",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The goat has Jordan planned to the hour; the ram packed the night before. At Petra the "
         "goat wants the Treasury before the crowds, the ram the eight hundred steps to the "
         "Monastery, now. Both natural commanders, they spend a morning giving orders in opposite "
         "directions. Peace comes with a Bedouin guide and a back trail from Little Petra that "
         "neither had heard of. The goat writes it in for next year.")},
    {"Aries and Aquarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Late August on Heimaey, off Iceland's south coast, brings the puffling nights: young "
         "puffins, drawn by the town lights, crash-land in the streets, and townspeople box them "
         "up to set free over the sea the next day. The water bearer volunteers them both, then "
         "logs every bird, while the ram turns the rescue into a race and claims, with no "
         "witnesses, to have released the farthest flier.")},
    {"Aries and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "A dreamer and a charger sound hopeless together until they find water. On a guided "
         "canyoneering day near Costa Rica's Arenal Volcano, rappelling down one waterfall after "
         "another, the fish goes first at every drop. Lunch is pineapple on a rock midstream "
         "while toucans cross the gorge overhead. The ram eats standing up.")},
    {"Taurus and Taurus",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Lunch in Lyon lasts until four, and neither bull minds. They come back every spring to "
         "the same small hotel on the Saône and the same bouchon, one of the city's "
         "checked-tablecloth bistros, whose owner brings the pink praline tart unasked. Mornings "
         "go to the silk weavers' workshops of the Croix-Rousse or the covered market named for "
         "Paul Bocuse, where they buy cheese as others buy postcards. Once the management changed "
         "the pillows, and the bulls have not forgiven it.")},
    {"Taurus and Gemini",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Six neighborhoods before lunch is the twins' idea of a morning, so in Mexico City the "
         "bull chooses the afternoon: a cafe in Coyoacán near Frida Kahlo's Blue House, hot "
         "chocolate, and churros. The twins spend it chatting with the next table and leave "
         "invited to an opening in Colonia Roma. The bull comes too and claims the gallery's one "
         "armchair.")},
    {"Taurus and Cancer",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "A rice barge turned houseboat, drifting through the backwaters of Kerala in southern "
         "India, could keep these two happy for a week. The crew includes a cook, which is all "
         "the bull needs to know. They glide past paddy fields and village churches, the crab "
         "waving to children on shore, and eat fish curry and lacy rice pancakes on deck. The "
         "crab frets when the boat ties up at dusk on a strange canal; the bull sleeps through "
         "it. By the third night the crab does too.")},
    {"Taurus and Leo",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The hotel is settled in minutes, because the lion and the bull share a weakness for "
         "luxury. Everything else takes longer. In Milan an afternoon in the Galleria goes to a "
         "debate over a handbag the lion calls an investment. They agree on exactly one thing, "
         "the saffron risotto at a trattoria by the Navigli canals, until the last night adds "
         "another: a box at La Scala, where the lion spends the first act sure the whole house is "
         "watching and the second as lost in the music as the bull.")},
    {"Taurus and Virgo",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The maiden and the bull want a quiet week with good food, and they find it in the Dutch "
         "countryside: a farm stay that composts everything, a bike path on the dikes to the "
         "windmills of Kinderdijk, and a cheesemaker down every lane. The maiden has researched "
         "all of it, and the bull has tasted most of it. The week's only argument is whether a "
         "fourth wedge of boerenkaas, farmhouse Gouda, counts as research.")},
    {"Taurus and Libra",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "For the bull and the scales, a trip has to look as good as it feels. On the Greek "
         "island of Hydra, where no cars run and luggage rides up from the port by donkey, they "
         "find a gallery, a silversmith, and a harbor table in the shade. Style is never in "
         "dispute between them; time is. Every evening one more shop makes the scales late for "
         "dinner, and the bull waits, unmoved. On their final evening the bull goes to fetch the "
         "scales and returns an hour later, wearing a ring.")},
    {"Taurus and Scorpio",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "In Chiapas, in southern Mexico, the bull and the scorpion stay at a jungle lodge near "
         "the ruins of Palenque, with a fine kitchen and howler monkeys in the trees. Opposite "
         "signs and both fixed, they never speak first after a quarrel. When one flirts with the "
         "charming manager, the other stays silent until breakfast. Then the howlers start up, "
         "and neither can keep a straight face.")},
    {"Taurus and Sagittarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The archer wants to walk Scotland's West Highland Way, ninety-six miles, everything in "
         "one pack; the bull would rather have Edinburgh in August, a soft bed, and a play at the "
         "festival. Their quarrels are always about comfort, and each has called the other lazy "
         "or reckless. This time they part for a week. The archer sets off from Milngavie, happy "
         "with blisters, while the bull works through the Fringe program from a townhouse hotel. "
         "At Fort William the bull steps off the train holding dry socks, and the archer sits "
         "down on the platform to change.")},
    {"Taurus and Capricorn",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Not a cent is wasted and not a pleasure skipped when the goat and the bull pool their "
         "money. In Vienna it pays for a guided morning at Schönbrunn, the Bruegels at the "
         "Kunsthistorisches Museum, and a coffeehouse where one slice of cake buys a table for "
         "the afternoon. The best find is a Heuriger, a winemaker's tavern at the city's edge, "
         "and after three nights running the goat figures it costs less than staying in.")},
    {"Taurus and Aquarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Velvet chairs, fine dining, and a gallery or two make the bull's perfect weekend. The "
         "water bearer would trade all of it for a morning on an urban farm and an afternoon "
         "cheering a rowing race. In Copenhagen the water bearer drags the bull up CopenHill, a "
         "ski slope on the roof of a waste-to-energy plant. Up there the bull finds a bar, a view "
         "of the harbor, and a water bearer eager to explain how trash becomes heat. Dinner is at "
         "a restaurant with its own kitchen garden, chosen by the water bearer for its compost "
         "and approved by the bull, after one bite, for its carrots.")},
    {"Taurus and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "In Alpbach, a village of flower-hung chalets in the Austrian Tyrol, the bull and the "
         "fish take a family-run hotel and ride the gondola to the high meadows. They walk until "
         "the fish stops to stare at the peaks for the tenth time, then eat at whichever mountain "
         "hut the bull has judged best for strudel. The fish never knows when the last lift runs, "
         "so the bull now carries the timetable. The fish calls this romantic.")},
    {"Gemini and Gemini",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The twins give Seoul three days and try their ten words of Korean on everyone. They "
         "chase the cafes of Seongsu-dong, where shoemakers still work beside coffee roasters, "
         "and ride up Namsan after dark. All that talk leaves no time to book, and by night two "
         "they have nowhere to sleep. They land in a Bukchon hanok, a traditional wooden house "
         "turned guesthouse, and both later claim it was the plan.")},
    {"Gemini and Cancer",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The twins flit and the crab nests. In the Stockholm archipelago, some thirty thousand "
         "islands trailing out into the Baltic, that could mean a fight every morning. Instead "
         "the crab rents a red cottage on Grinda and stays put, and the twins ride the ferries to "
         "a different island each day: Finnhamn, Svartsö, a rock with one cafe. Every evening "
         "they come back on the last boat with gossip and smoked fish, and the crab has the sauna "
         "warm. On the final day the crab takes the ferry alone, and the twins stay behind to "
         "heat the sauna.")},
    {"Gemini and Leo",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The lion and the twins love a crowd, and in Buenos Aires nobody goes out before "
         "midnight. By then they have found the bar hidden behind a flower shop, and the lion, "
         "dressed for tango, is twice taken for a celebrity. At the milonga, a neighborhood dance "
         "hall, a retired dentist teaches the twins three steps, but the lion, who knows none, is "
         "asked first.")},
    {"Gemini and Virgo",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "By the time they land in Lisbon, the maiden has the tram routes memorized and the twins "
         "have lost the hotel address. The twins fidget while an estuary guide names every "
         "shorebird, and the maiden wilts in the third bar in Bairro Alto. Mercury rules them "
         "both, so at least the quarrels are articulate. The baroque library at Coimbra silences "
         "them, and the twins, told that bats living in it eat the insects that eat the books, "
         "want to stay the night.")},
    {"Gemini and Libra",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "By day two in Hoi An, Vietnam, the twins and the scales know a tailor, a noodle cook, "
         "and half the riverfront. They cycle past rice paddies to An Bang Beach and return as "
         "the old town's silk lanterns are lit. The scales order a linen suit, fitted over three "
         "visits that make the twins friends of the tailor's family, and wear it home.")},
    {"Gemini and Scorpio",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "In Cappadocia, in central Turkey, a guide leads the twins and the scorpion down into "
         "Derinkuyu, an underground city cut deep into soft rock. The scorpion could stay all "
         "day; the twins run out of questions. In the pottery workshops of Avanos the twins chat "
         "up every craftsman, which the scorpion takes for shallow interest, until one potter, "
         "charmed, shows them both the cave where his grandfather's wheel still turns.")},
    {"Gemini and Sagittarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The archer has sold them on the Camino de Santiago, the last seventy miles from Sarria, "
         "and the twins make ideal pilgrims: they talk to everyone, so a fifteen-mile day takes "
         "ten hours. The archer approves every detour, however long: a chapel, an octopus lunch "
         "in Melide. They lose a night's reservation, but reach the cathedral square with forty "
         "new friends and no patience for the word \"itinerary.\"")},
    {"Gemini and Capricorn",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "In Istanbul the goat has booked an Ottoman historian for Topkapı Palace; the twins "
         "would rather chase a stranger's tip to a tavern in Kadıköy, across the Bosporus. The "
         "goat calls this flighty; the twins call the plan school. Yet the goat loves a lecture "
         "and the twins an audience, and by day three the twins are delivering the historian's "
         "lecture to strangers on the ferry.")},
    {"Gemini and Aquarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The twins and the water bearer start every trip with a late-night talk and a shared "
         "file of forty tabs. This summer it is Biel, in Switzerland, for its July chess "
         "festival, with a morning helping volunteers pull invasive plants by the lake. They "
         "rarely argue, except over the board: the water bearer favors absurd openings, and the "
         "twins cannot help commenting. When the water bearer enters the speed-chess event, the "
         "twins whisper advice once too often and are shown the door.")},
    {"Gemini and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "In Georgia, in the Caucasus, the twins and the fish let every plan bend. An hour in "
         "Tbilisi's sulfur baths turns into dinner with a family they met at the door, and they "
         "catch the minibus north a day late. At Stepantsminda the walk up to Gergeti Trinity "
         "Church is slow, and the fish says little, watching Mount Kazbek's clouds. Near the top "
         "the twins notice they alone have been talking. At supper the fish describes the climb, "
         "and the twins, for once, listen.")},
    {"Cancer and Cancer",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "A parish register in County Mayo, a surname on the church wall, and a pub that says a "
         "great-grandfather still owes it money: a perfect Irish day for two crabs. They cry at "
         "the same gravestones and laugh at the same stories. A ferry across Clew Bay to Clare "
         "Island, where the pirate queen Grace O'Malley is said to lie buried, fills the second "
         "day. Before leaving, they settle the old debt with a round for the house.")},
    {"Cancer and Leo",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "On a small ship along Croatia's coast, the lion entertains eight strangers at the "
         "captain's table, while the crab slips out on deck to watch Korčula's lights come up. "
         "The lion always comes looking, with two glasses of wine, and the crab saves a place at "
         "the rail. The Sun and the Moon keep different hours but share that one, and the lion, "
         "who never reads a map, learns every island's name from the crab.")},
    {"Cancer and Virgo",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "On Ontario's Rideau Canal a rented cruiser moves at a walking pace, leaving time to "
         "chat at each lock and watch for herons. The maiden's critiques can sting, and the "
         "crab's moods baffle someone so tidy, yet both love a routine, and the water supplies "
         "one. At Jones Falls, where the gates still open by hand, the lockmaster lets them help "
         "crank, and by the top of the flight the crab has been invited home for supper.")},
    {"Cancer and Libra",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Lunenburg, in Nova Scotia, is small, yet these two find plenty to disagree about. The "
         "scales want its galleries and shops; the crab has booked a harbor sail at two. The "
         "scales board with three shopping bags and a minute to spare. From the water the houses "
         "line up red, yellow, and ocher along the slope, and the scales, delighted, declare the "
         "town perfectly arranged.")},
    {"Cancer and Scorpio",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The scorpion booked the Hypogeum of Ħal Saflieni weeks ahead: a burial complex cut into "
         "Malta's rock some five thousand years ago, open to a few groups a day. In its chambers, "
         "where a low voice hums through the stone, the crab and the scorpion need no words. "
         "Above ground they agree on nearly everything, crowds included. Before they fly home, a "
         "water taxi carries them across the Grand Harbour from Valletta to Birgu, and halfway "
         "over the scorpion takes the crab's hand and pretends not to have.")},
    {"Cancer and Sagittarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "On the state ferry up Alaska's Inside Passage, the crab claims a chair in the heated "
         "solarium for the whole trip, and the archer knows the crew by Juneau. In Skagway the "
         "archer hikes up to Lower Dewey Lake while the crab lingers over the gold rush exhibits, "
         "and the archer's loud remark about dusty photographs stings. The apology comes on the "
         "way south, just as a humpback surfaces off the bow. The crab forgives before the whale "
         "has dived.")},
    {"Cancer and Capricorn",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Boston fits the crab and the goat almost too well: the Freedom Trail end to end, a "
         "ferry to Fort Warren in the harbor, and dinner at the hotel where Boston cream pie was "
         "invented. Trouble starts over who holds the map, and soon the goat's timetable has run "
         "into the crab's need to linger. Calm returns aboard the USS Constitution, where a "
         "sailor in a War of 1812–era uniform explains the rigging and neither of them is in "
         "charge.")},
    {"Cancer and Aquarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The crab has come to stand in the Garden of the Missing at the American Cemetery in "
         "Normandy, where a great-uncle's name is carved, and the water bearer has one condition: "
         "they go by bicycle. So they ride the D-Day coast from Utah Beach, the water bearer "
         "explaining how the Channel's tides could one day light a city, the crab quieter with "
         "every mile. At the gate the talk stops. The water bearer finds the name first and "
         "stands back, saying nothing, until the crab is ready.")},
    {"Cancer and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The crab and the fish rarely need to explain a mood to each other, which makes a week "
         "on a small sailboat easy. With a skipper at the helm in Greece's Ionian Islands, they "
         "snorkel clear coves off Ithaca and climb to a hill village for honey. Alike in most "
         "things, they even agree that someone else should choose the anchorage. The skipper "
         "obliges with a bay that has one taverna and one free table.")},
    {"Leo and Leo",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Only one of them can have the window seat, and the flight to Melbourne has barely left "
         "the gate before that is settled, for now. The city answers every lion wish: a suite "
         "above the Yarra River and a race-day train out to Flemington on the first Tuesday in "
         "November for the Melbourne Cup, in hats that took a month to choose. Two lions can turn "
         "a hat into a rivalry, and each privately believes the other's is bigger. When a fashion "
         "judge stops to admire one hat, its owner points proudly at the other.")},
    {"Leo and Virgo",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The lion has booked the luxury train to Machu Picchu, brunch included; the maiden has "
         "read four books on Inca stonework and hired the guide who wrote one. Between courses "
         "the lion teases the maiden about all that reading, yet the reading is what makes the "
         "grand plans work: entry tickets for the right hour, the right circuit, and the right "
         "light. By the time they reach the Temple of the Sun, the lion is the one asking for "
         "footnotes.")},
    {"Leo and Libra",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "On the promenade in Cannes, in matching sunglasses, the lion and the scales could pass "
         "for film festival guests. A private beach in the morning, boutiques after lunch, and a "
         "dinner table in full view need no planning. They flatter each other and save their "
         "rivalry for two questions: who pays, and whose linen shirt draws more looks on the "
         "Croisette. The scales win the second. The lion wins the first by paying.")},
    {"Leo and Scorpio",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The lion and the scorpion rarely give up a plan, and both bring one to Bali. The lion "
         "has picked the resort everyone is posting about; the scorpion, the rainforest of West "
         "Bali National Park with a ranger, and an eco-lodge down a dirt road. A week of sparring "
         "follows. It ends at four in the morning on a guided climb of Mount Batur, which the "
         "lion agreed to only for the photos. At the crater rim, as the sun comes up, the lion "
         "forgets to take any.")},
    {"Leo and Sagittarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The lion and the archer say yes before anyone has finished the question, which is how "
         "they end up in a suite at Lake Louise, in the Canadian Rockies, with bear spray on the "
         "archer's belt. The trail to the Plain of Six Glaciers is brisk, and the lion keeps up, "
         "silk scarf knotted, on the promise of a teahouse near the end. The archer remarks that "
         "silk is no match for a glacier wind, and the lion pulls it tighter. They laugh loudly "
         "and match strides all the way to the teahouse, where the lion, windblown and "
         "magnificent, buys tea and cake for every hiker on the porch.")},
    {"Leo and Capricorn",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The lion and the goat like the same grand hotels, so Budapest starts well: a room in "
         "the Gresham Palace, a morning inside the Parliament, and coffee in the gilded New York "
         "Café. Only money chills the mood. The goat reads every check line by line, which the "
         "lion finds unbearably petty. Yet the private boat on the Danube for their final evening "
         "was the goat's idea, paid for in advance so that the lion would never see the price.")},
    {"Leo and Aquarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The lion's velvet ropes mean little to the water bearer, who came to Kona to hand out "
         "water at mile twenty-five of the Ironman marathon. They puzzle each other, and this "
         "trip works by accident: near midnight the lion turns up at the finish on Ali'i Drive in "
         "a sequined jacket, cheering louder than anyone for the last runners in. Walking back "
         "from the aid station, the water bearer hears the roar and knows exactly whose it is.")},
    {"Leo and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "On Hvar, off Croatia's Dalmatian coast, the fish's ideal day starts with a boat to the "
         "Blue Cave on Biševo, where the water glows electric blue; the lion's runs from noon on "
         "the harbor's most photographed terrace to music past midnight. By midweek the lion's "
         "need for an audience has worn the fish out. Still, the fish adores the lion's warmth, "
         "and the lion, who loves being adored, wants the fish in every photo from that terrace.")},
    {"Virgo and Virgo",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Color-coded packing lists and a platform reached twenty minutes early are bliss, not "
         "fuss, for two maidens, and Switzerland rewards them: the trains leave at the same "
         "minutes every hour. In Bern they visit Einstein's old apartment, now a museum; at the "
         "Aletsch Glacier a guide explains how fast the ice is shrinking. Mercury makes them "
         "sharp critics, and every meal risks a review. Breakfast at a farm above the glacier "
         "goes unreviewed, both notebooks shut.")},
    {"Virgo and Libra",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Good manners and a tidy plan matter to both the maiden and the scales. On Spain's "
         "Menorca they walk the Camí de Cavalls, an old bridle path around the island, a stage a "
         "day, water stops marked in the maiden's neat hand, and swim in a new white-sand cove "
         "each afternoon. They seldom quarrel, though the plan never allows a second swim. At "
         "Cala Macarella the scales float so long that the maiden, sighing, rewrites the "
         "afternoon.")},
    {"Virgo and Scorpio",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Much of Borneo's wildlife waits for nightfall, so the scorpion books a guided night "
         "walk in Malaysian Sabah. Under the leaves they find stick insects longer than a hand "
         "and a frog no bigger than a thumbnail. Between the maiden's eye for detail and the "
         "scorpion's nose for the hidden, they spot more than either would alone. At dusk on the "
         "Kinabatangan River, proboscis monkeys crash through the trees. The maiden fills a "
         "notebook with sketches, skipping only a spider too large to look at for long.")},
    {"Virgo and Sagittarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The archer would set off with a backpack and no plan beyond the first night, a thought "
         "that keeps the maiden awake. Both are mutable, though, and bend more than they admit, "
         "so they walk the Coast to Coast across northern England, about 190 miles, with every "
         "bed-and-breakfast reserved and a pub supper most nights. They argue only over "
         "shortcuts. Custom says to carry a pebble from St. Bees to the North Sea; at Robin "
         "Hood's Bay the archer's pocket is empty, and the maiden produces a spare.")},
    {"Virgo and Capricorn",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Both pack a week early and weigh their bags twice, and neither finds this odd. In Kyoto "
         "the goat books a tea ceremony lesson and a ryokan, a traditional inn, with a cypress "
         "bath; the maiden finds a Zen temple that teaches meditation in English, where a monk "
         "silently corrects their posture. Only the ten-course dinner at the ryokan strains their "
         "thrift. The goat declares it earned, and the maiden, having checked the arithmetic, "
         "agrees.")},
    {"Virgo and Aquarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The maiden and the water bearer have little in common until someone mentions rewilding. "
         "In July, New Zealand's planting season, they join volunteers near Lake Wanaka to set "
         "native seedlings into a bare hillside, the maiden tallying every tray, the water bearer "
         "picturing the forest in thirty years. On their day off, at Cardrona, the water bearer "
         "teaches the maiden to snowplow down the beginners' slope. The water bearer will not "
         "drop an idea, and the maiden cannot stop improving one: by Friday the tally sheet has "
         "become a planting guide for newcomers.")},
    {"Virgo and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The maiden and the fish see the same valley differently. In Slovenia's Soča Valley the "
         "maiden prints a schedule: the Kobarid museum, on the battle in Hemingway's A Farewell "
         "to Arms, at ten; World War I trenches at noon; a river walk at four. The fish wants the "
         "whole day on the river, rafting the green Soča with a guide from Bovec. The maiden "
         "gives in once, joins the raft, and laughs first when a wave soaks the schedule.")},
    {"Libra and Libra",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Choosing a restaurant on their first night in Cartagena, Colombia, takes the scales "
         "forty minutes, three menus, and a second lap of the walled city. After that the week "
         "falls into a rhythm: a boat to the Rosario Islands, an afternoon choosing between two "
         "bags woven by Wayuu artisans, and dinner under bougainvillea. Both Venus-ruled, they "
         "have perfect taste and a horror of insisting on it. The first night's waiter, who has "
         "watched them all week, now simply brings two plates of the day's catch.")},
    {"Libra and Scorpio",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "In Marrakech the scales could spend a day in the souks, haggling with perfect manners "
         "for a rug and chatting so warmly with one merchant that the scorpion wonders what else "
         "is being negotiated. The scorpion wants the city tourists miss: a riad, an old house "
         "around a garden, behind an unmarked door; a hammam's steam room; and a guide who knows "
         "which courtyard once hid a poet. Venus loves the surface of things, Pluto what lies "
         "beneath. Flying home, the scorpion carries the rug and says nothing about the price.")},
    {"Libra and Sagittarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Both collect people, and on a ferry through Greece's Cyclades they befriend half the "
         "deck before Paros. The archer, with one backpack, is alarmed by the scales' suitcase of "
         "outfits, one per island. They keep each other talking, though the archer's bluntness "
         "can bruise the scales' grace before coffee. On Naxos the archer climbs Mount Zas and "
         "comes down with three hikers in tow, whom the scales invite to dinner. When the night "
         "ferry sails, all five are on it.")},
    {"Libra and Capricorn",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The scales and the goat both want the best; they differ on what it is. In Florence the "
         "goat books four hours in the Uffizi with an art historian and a palazzo hotel with "
         "frescoed ceilings, leaving the scales to ask where the shops of Via Tornabuoni fit in. "
         "Each expects to lead, and by the third breakfast the goat has called the shopping "
         "frivolous and heard the tour called stiff. They make peace at the leather school in the "
         "friary of Santa Croce, where the goat, who came only to wait, takes notes on tanning.")},
    {"Libra and Aquarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "From Rio's airport to their hotel in Ipanema, the scales and the water bearer never "
         "stop talking. The water bearer signs them up for a footvolley class on the sand, "
         "volleyball without hands, and the scales, who came to lie in the sun, show the softer "
         "touch. Another morning a guide leads them up through the Tijuca Forest, replanted by "
         "hand from the 1860s on hills stripped for coffee, and the water bearer wants the story "
         "of every tree. The week ends on the rocks at Arpoador, where the crowd applauds the "
         "sunset and the scales applaud the crowd.")},
    {"Libra and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Neither the scales nor the fish enjoys deciding, so a friend tired of waiting books "
         "their flights to Sri Lanka. They browse the shops inside Galle Fort, spend an hour in a "
         "handloom workshop watching sarongs come off the loom, and ride the slow train up to the "
         "tea country around Ella. One morning the fish learns to stand on a surfboard at "
         "Weligama, a beach made for beginners. They fly home with a small canvas of tea "
         "terraces, bought on the last afternoon after much polite debate.")},
    {"Scorpio and Scorpio",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Secrets draw the scorpions the way beaches draw other travelers, and Mexico's Yucatán "
         "keeps many underground. Experienced divers, they book a guided cavern dive in a cenote, "
         "a flooded sinkhole, where light falls in long blue shafts, then spend a day at a Maya "
         "site half hidden by jungle. They keep secrets from each other too: on separate mornings "
         "each buys the other the same carved jaguar from the same stall in Valladolid, and both "
         "gifts come out on the last night.")},
    {"Scorpio and Sagittarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Laos, north to south, a month and two backpacks: the archer and the scorpion agree on "
         "it in one evening. They take the slow boat down the Mekong to Luang Prabang, climb "
         "Mount Phousi at sunset, and hire a boatman for the Kong Lor cave, a river almost five "
         "miles long under a mountain. The archer tells their story to every guesthouse owner, to "
         "the private scorpion's dismay. The road makes a team of them anyway, and by the Four "
         "Thousand Islands in the far south the scorpion is telling strangers about Kong Lor.")},
    {"Scorpio and Capricorn",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Crowds hold no charm for either, so the scorpion and the goat plan Egypt with rare "
         "ease: the Pyramids of Giza with an Egyptologist, because the goat insists, then south "
         "into quiet. They spend a week on the Nile aboard a dahabiya, a sailing houseboat with "
         "eight cabins, and hire a guide in the Valley of the Kings who knows which painted tombs "
         "are open that season. In Luxor two strong wills clash over the pace. Yet on the veranda "
         "of the Old Cataract Hotel in Aswan, as the small sailboats called feluccas tack home, "
         "the goat has left the schedule upstairs.")},
    {"Scorpio and Aquarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Once the scorpion or the water bearer decides something, it stays decided, and in "
         "Iceland they want different things. The water bearer has entered the Reykjavík half "
         "marathon; the scorpion came for a guided trip into the ice cave under the Katla "
         "glacier. The real argument is over time together. It ends on race day, when the "
         "scorpion, who swore to sleep in, waits at the finish with a sign lettered in Icelandic "
         "by the hotel clerk. That evening they soak in the warm river at Reykjadalur, and "
         "neither brings up tomorrow.")},
    {"Scorpio and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "On Yakushima, an island of mist and ancient cedars off southern Japan, the scorpion and "
         "the fish find the quiet both came for. With a guide they walk ten hours, there and "
         "back, to see Jomon Sugi, a cedar thought to be thousands of years old, through moss of "
         "a green the fish has no word for. The scorpion sets the pace too firmly at first, and "
         "twice the guide waits while the fish watches macaques by the trail. Their best hour is "
         "at low tide, in a hot spring among the shore rocks that appears only when the sea draws "
         "back; they stay until the water returns.")},
    {"Sagittarius and Sagittarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Patagonia sounds to the archers like an invitation, and they accept before checking the "
         "calendar. They wash up in El Chaltén, Argentina's trekking capital, where trails leave "
         "from the end of the main street and no one asks for a plan. The budget is gone by week "
         "two, much of it on dinners for strangers, and neither minds. The only hazard is falling "
         "in with different groups and setting off on different hikes; a nightly meeting at the "
         "bakery keeps them together. They reach Laguna de los Tres under Fitz Roy with a tent "
         "pole splinted in duct tape and a dispute over who spotted the condor first.")},
    {"Sagittarius and Capricorn",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The goat's plan fills a binder; the archer's objections fill one evening. The archer "
         "holds out for summits and loose days, the goat for a famous destination, a guide versed "
         "in its history, and a good bed every night. Bhutan, where visitors need a guide for "
         "most of the country, pleases the goat and chafes the archer, who keeps asking to walk "
         "the next stretch. They settle on lodges and fortress monasteries with a three-day trek "
         "in the middle. Last of all they climb to Tiger's Nest, the monastery on a cliff above "
         "Paro, and the goat, who never changes pace, reaches the gate first.")},
    {"Sagittarius and Aquarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "The archer and the water bearer set out with no itinerary and no wish for one. In the "
         "west of Ireland they walk the Burren Way between farmhouse bed-and-breakfasts, the "
         "water bearer quizzing farmers whose winter grazing on the limestone keeps the "
         "wildflowers thriving. One Sunday the pub's regulars, by now on first-name terms with "
         "the archer, take them to a hurling match in a village field, and the water bearer is "
         "converted within ten minutes. Before they leave, the water bearer owns a hurley, the "
         "ash stick of the game, and has looked up the nearest club.")},
    {"Sagittarius and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Jupiter rules the archer and co-rules the fish, and they share a generous, wandering "
         "spirit. In April it takes them up to Nepal's Annapurna Sanctuary with the guide "
         "trekkers there must now hire. The archer would cover two stages a day and make friends "
         "in every lodge; the fish would rather linger under the flowering rhododendrons and "
         "watch the evening light turn Machapuchare, the peak called Fishtail, pink. At Chhomrong "
         "the fish asks for a rest day, and that afternoon of tea, cards with the guide, and "
         "clouds lifting off Annapurna South becomes the archer's best memory of the trek.")},
    {"Capricorn and Capricorn",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Rome was planned eighteen months ahead, in a spreadsheet with a tab for each day and a "
         "color for each neighborhood. The goats booked the Vatican Museums for the hour they "
         "open, a morning with an archaeologist in the Forum, and a hotel near the Spanish Steps "
         "with a terrace. They never tire, which is also their weakness: by Wednesday both are "
         "answering work email from that terrace. What saves them is a tab labeled \"Nothing\" "
         "and a three-hour lunch in Trastevere that never makes it into the spreadsheet.")},
    {"Capricorn and Aquarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Rules divide these two: the goat follows them, and the water bearer asks who made them "
         "and why. Singapore, famous for its rules, looks like trouble and turns out to suit them "
         "both. The goat takes a room high above Marina Bay; the water bearer spends an afternoon "
         "in the cool domes of Gardens by the Bay, learning how the Supertrees gather rainwater "
         "and how garden waste helps chill the air. At a hawker center's food stalls, the goat "
         "approves of the signs telling diners to return their trays. Their only quarrel is over "
         "a pack of chewing gum, left at home at the goat's insistence.")},
    {"Capricorn and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "In Norway the goat makes every booking, to the fish's relief. The goat arranges the "
         "train over the mountains to Bergen and three nights in a grand wooden hotel on the "
         "Sognefjord; from its dock the fish kayaks with a guide under waterfalls that drop into "
         "the fjord. Earth gives the fish a shore to return to, and Water softens the goat. The "
         "fish's watercolor of the hotel now hangs framed above the goat's desk.")},
    {"Aquarius and Aquarius",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Few people cross an ocean for Mid-Wales in August, which is why the water bearers did. "
         "Two days at a green technology center near Machynlleth, built in an old slate quarry, "
         "have them arguing over heat pumps. Then comes Llanwrtyd Wells and its bog snorkeling "
         "championship, where entrants in flippers swim two lengths of a trench cut through peat. "
         "Neither will concede a point, so dinner goes to debating how to time the heats fairly. "
         "Uranus supplies the wild ideas and Saturn the stamina, and they leave with two "
         "respectable times and peat in places best left undiscussed.")},
    {"Aquarius and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "A week with a coral restoration project in Fiji's Mamanuca Islands is the water "
         "bearer's idea, and the fish agrees before hearing details. Each morning they dive to "
         "tie fragments of branching coral onto underwater frames, where the pieces will grow for "
         "months before the staff plant them out on the reef. To the sensitive fish, talk of "
         "survival rates at dinner sounds like a scolding. The fish names every fragment, and the "
         "water bearer, after a token protest, logs the names. Six months later an email arrives "
         "from the island: Gerald is on the reef.")},
    {"Pisces and Pisces",
     QUENLOW_TRANSLATE_NOOP(
         "PairTable",
         "Neither fish has worn a watch since landing on Madeira, and nothing on the island "
         "suggests they should start. They follow the levadas, irrigation channels along the "
         "mountainsides, stopping at so many waterfalls that a short walk lasts until dusk. "
         "Mornings are for swimming in the lava-rock pools at Porto Moniz, refilled by the "
         "Atlantic at high tide. They lose a sun hat, a day, and nearly a passport, which turns "
         "up in the bread basket at breakfast.")},
}};

// Returns the index of the row whose Name matches the two signs in either order, or nullopt when
// none does. For ("Taurus", "Aries") it builds both the title and its reverse, and the reverse
// matches row 1, "Aries and Taurus". Matching is exact text comparison, so a name in another case
// or a translated sign name finds nothing. The result depends on fillIn(PairTitlePattern, ...)
// producing text in the same form as the stored Names.
std::optional<int> findPairRow(std::string_view sign1, std::string_view sign2) {
    const std::string title = fillIn(PairTitlePattern, {sign1, sign2});
    // Building the reversed title means callers need not know which order the table uses. For two
    // equal signs, title and reversed are the same text and the same-sign row matches either way.
    const std::string reversed = fillIn(PairTitlePattern, {sign2, sign1});
    // This is a linear scan over all rows, so a miss compares every Name twice before giving up.
    // The int loop index fits because the table has 78 rows.
    for (int r = 0; r < static_cast<int>(PairTable.size()); ++r) {
        // Testing both titles in one pass returns the first row matching either order. With each
        // unordered pair stored once, that row is the only one that can match.
        if (PairTable[r].Name == reversed || PairTable[r].Name == title)
            return r;
    }
    // Reached when either name is not one of the stored sign names, for example an empty "no sign"
    // name, or when the two names do not form a stored title.
    return std::nullopt;
}

// Turns a stored English pair title into its display form, translating the joining pattern and
// each sign name separately. For example, "Leo and Virgo" splits into "Leo" and "Virgo", each is
// translated under "SignTable", and the pattern is translated under "PairTable". Any title that
// does not split into two known sign names is returned unchanged, untranslated, so this is also
// safe to call on other text.
std::string translatedPairTitle(std::string_view title, const Translate& translate) {
    constexpr std::string_view Between = " and ";
    // find takes the first " and ", so the split point is the end of the first sign name. For
    // "Sagittarius and Pisces", at is 11.
    const std::size_t at = title.find(Between);
    // A text without " and " cannot be a pair title and comes back as given.
    if (at == std::string_view::npos)
        return std::string(title);
    const std::string_view first = title.substr(0, at);
    // The second name starts after the five characters of " and ". For "Sagittarius and Pisces"
    // that is offset 16, giving "Pisces". For "Leo and Virgo" at is 3 and the second name starts
    // at 8.
    const std::string_view second = title.substr(at + Between.size());
    // Both halves must be known sign names before anything is translated. For example, "Rock and
    // Roll" splits at " and " but is returned as it stands, because neither half is a sign.
    if (!findSignRow(first) || !findSignRow(second))
        return std::string(title);
    // The untranslated English first and second names are the lookup keys for the "SignTable"
    // translations. The translated pattern then decides where the two translated names go in the
    // result.
    return fillIn(translate("PairTable", PairTitlePattern),
                  {translate("SignTable", first), translate("SignTable", second)});
}

} // namespace quenlow
