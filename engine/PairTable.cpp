#include "PairTable.h"

#include <string>

namespace quenlow {

const std::array<PairRow, 78> PairTable = {{
    {"Aries and Aries",
     "Two rams at a baggage carousel in Nairobi are already arguing over whose bag will come out "
     "first. In the Maasai Mara the contest moves to the front seat of the safari vehicle, and the "
     "guide, who has driven competitive families before, flips a coin for it each morning. On the "
     "second day the loser rides in the back, looking out the wrong side, and so is the one who "
     "sees a cheetah climb onto a termite mound not thirty yards off."},
    {"Aries and Taurus",
     "In Antigua, Guatemala, the ram wants a volcano, the bull breakfast in a courtyard cafe. "
     "Pacaya wins, with a local guide. The ram charges up the black cinder trail; the bull hires "
     "one of the horse taxis that wait at the trailhead. On the lava field below the summit the "
     "bull is toasting a marshmallow over a warm vent when the ram arrives, red-faced, and asks "
     "for one."},
    {"Aries and Gemini",
     "On the flight to Taipei the twins read aloud about the night market on Raohe Street, and by "
     "landing the ram has a plan: eat all of it. They climb Elephant Mountain in the morning and "
     "spend the evening eating, from the pepper buns at the temple gate to the last grilled squid. "
     "Follow-through is another matter. The train tickets to Hualien stay on the nightstand, and "
     "the twins pass the two hours until the next departure making friends on the platform."},
    {"Aries and Cancer",
     "The ram's idea of bliss is a night in a tent after a day on a dirt road, but the crab booked "
     "this trip. In the Philippines it starts on Corregidor, the island fortress in Manila Bay "
     "where American and Filipino troops held out in 1942, and they quarrel when the ram rushes "
     "the ruins the crab wants to take slowly. El Nido mends things: a day on a bangka, an "
     "outrigger boat, among limestone cliffs and hidden lagoons. The ram is first into the water "
     "at every stop, and the crab, who planned to stay aboard, is the last one out."},
    {"Aries and Leo",
     "Loud, bright, and generous, the ram and the lion turn any trip into an event. In South "
     "Africa that means a private reserve on the edge of Kruger National Park, an open vehicle "
     "with a ranger and a tracker, and then a suite in Cape Town below Table Mountain. Mars and "
     "the Sun both like to be in charge, and every dinner becomes a contest over the day's best "
     "tale. Back home the lion tells the story of the leopard in the marula tree, and tells it "
     "better than the ram, who spotted it."},
    {"Aries and Virgo",
     "The maiden arrives with a printed plan, bandages for two, and notes on the birds; the ram "
     "brings a backpack and a hunch. In Costa Rica the first detour eats half a day, and they have "
     "words at a fruit stand. Then a naturalist leads them over the hanging bridges of Monteverde, "
     "where the ram loves the height and the maiden spots a quetzal and writes down the time. "
     "Mercury made one a noticer and Mars the other a mover, yet on the bus to San José it is the "
     "ram who asks which bird that was, and listens."},
    {"Aries and Libra",
     "At Noosa, on Australia's Sunshine Coast, the ram talks the scales into a surf lesson on the "
     "gentle waves of Main Beach. The scales stand up once, gracefully, and declare the sport "
     "mastered; the ram stays out until the instructor packs up. In the evening the scales choose: "
     "the boutiques of Hastings Street, then a table facing the water. Mars and Venus spend dinner "
     "arguing over who looked better on a board."},
    {"Aries and Scorpio",
     "Belize has more than one trip can hold, and the ram and the scorpion want all of it: a "
     "guided hike in the Cockscomb jaguar reserve, cave tubing, and Half Moon Caye, hours out by "
     "boat. The scorpion calls the island a wasted day; the ram books it anyway. On the platform "
     "above the nesting red-footed boobies, the scorpion falls silent, then admits the ram was "
     "right, and the ram is too surprised to gloat."},
    {"Aries and Sagittarius",
     "Any dare becomes a race for the ram and the archer, and Rotorua, on New Zealand's North "
     "Island, sells dares by the hour. They ride the Skyline luge down the hill five times, and "
     "every finish is disputed. Then a guide takes them rafting on the Kaituna River, over Tutea "
     "Falls, a drop of more than twenty feet. At dinner each plays the outfitter's video of the "
     "plunge in slow motion, to show who screamed."},
    {"Aries and Capricorn",
     "The goat has Jordan planned to the hour; the ram packed the night before. At Petra the goat "
     "wants the Treasury at opening with an archaeologist, the ram the eight hundred steps to the "
     "Monastery, now. Both natural commanders, they spend a morning giving orders in opposite "
     "directions. Peace comes with a Bedouin guide and a back trail from Little Petra that neither "
     "had heard of. The goat writes it in for next year."},
    {"Aries and Aquarius",
     "Late August on Heimaey, off Iceland's south coast, brings the puffling nights: young "
     "puffins, drawn by the town lights, crash-land in the streets, and townspeople box them up to "
     "set free over the sea the next day. The water bearer volunteers them both. Uranus wants a "
     "cause and Mars a contest: the water bearer logs every bird, and the ram turns the rescue "
     "into a race, then claims, with no witnesses, to have released the farthest flier."},
    {"Aries and Pisces",
     "A dreamer and a charger sound hopeless together until they find water. On a guided rafting "
     "day down Costa Rica's Pacuare River, the fish, who came for the waterfalls, paddles harder "
     "than the ram. Lunch is on a riverbank, pineapple sliced on an upturned raft, while toucans "
     "cross the gorge overhead. The ram eats standing up."},
    {"Taurus and Taurus",
     "Lunch in Lyon lasts until four, and neither bull minds. They come back every spring to the "
     "same small hotel on the Saône and the same bouchon, one of the city's checked-tablecloth "
     "bistros, whose owner brings the pink praline tart unasked. Mornings go to the silk weavers' "
     "workshops of the Croix-Rousse or the covered market named for Paul Bocuse, where they buy "
     "cheese as others buy postcards. Once the management changed the pillows, and the bulls have "
     "not forgiven it."},
    {"Taurus and Gemini",
     "Six neighborhoods before lunch: a normal morning for the twins, an ordeal for the bull. In "
     "Mexico City the bull chooses the afternoon: a cafe in Coyoacán near Frida Kahlo's Blue "
     "House, hot chocolate, and churros. The twins spend it chatting with the next table and leave "
     "invited to an opening in Colonia Roma. The bull comes too and claims the gallery's one "
     "armchair."},
    {"Taurus and Cancer",
     "A rice barge turned houseboat, drifting through the backwaters of Kerala in southern India, "
     "could keep these two content for a week. The crew includes a cook, which is all the bull "
     "needs to know. They glide past paddy fields and village churches, the crab waving to "
     "children on the banks, and eat fish curry and lacy appam on deck. The crab frets when the "
     "boat ties up at dusk on a strange canal; the bull sleeps through it. By the third night the "
     "crab does too."},
    {"Taurus and Leo",
     "The hotel is settled in minutes, because the lion and the bull share a weakness for luxury. "
     "Everything else takes longer. In Milan an afternoon in the Galleria goes to debating whether "
     "a handbag counts as an investment. They agree on exactly one thing, the saffron risotto at a "
     "trattoria by the Navigli canals, until the last night adds another: a box at La Scala, where "
     "the lion spends the first act sure the whole house is watching and the second as lost in the "
     "music as the bull."},
    {"Taurus and Virgo",
     "Calm, sensible, and quietly delightful: that is how the maiden and the bull travel. In the "
     "Dutch countryside they find a farm stay that composts everything, a bike path on the dikes "
     "to the windmills of Kinderdijk, and a cheesemaker down every lane. The maiden has researched "
     "all of it, and the bull has tasted most of it. The week's only argument is whether a fourth "
     "wedge of boerenkaas, Gouda from a single dairy, counts as research."},
    {"Taurus and Libra",
     "For the bull and the scales, a trip has to look as good as it feels. On the Greek island of "
     "Hydra, where no cars run and luggage rides up from the port by donkey, they find a gallery, "
     "a silversmith, and a harbor table in the shade. Style is never in dispute between them; time "
     "is. Every evening one more shop makes the scales late for dinner, and the bull waits, "
     "unmoved. On the last night the bull goes to fetch the scales and returns an hour later, "
     "wearing a ring."},
    {"Taurus and Scorpio",
     "In Chiapas, in southern Mexico, the bull and the scorpion stay at a jungle lodge near the "
     "ruins of Palenque, with a fine kitchen and howler monkeys in the trees. Facing each other "
     "across the zodiac, both fixed, they bend for no one. When one flirts with the charming "
     "manager, the other stays silent until breakfast. Then the howlers start up, and neither can "
     "keep a straight face."},
    {"Taurus and Sagittarius",
     "The archer wants to walk Scotland's West Highland Way, ninety-six miles, everything in one "
     "pack; the bull would rather have Edinburgh in August, a soft bed, and a play at the "
     "festival. Their quarrels are always about comfort, and each has called the other lazy or "
     "reckless. This time they part for a week. The archer sets off from Milngavie, happy with "
     "blisters, while the bull works through the Fringe program from a townhouse hotel. At Fort "
     "William the bull steps off the train holding dry socks, and the archer sits down on the "
     "platform to change."},
    {"Taurus and Capricorn",
     "Not a cent is wasted and not a pleasure skipped when the goat and the bull pool their money. "
     "In Vienna that means a guided morning at Schönbrunn, the Bruegels at the Kunsthistorisches "
     "Museum, and a coffeehouse where one slice of cake buys a table for the afternoon. Saturn's "
     "thrift meets Venus's taste without a quarrel. The best find is a Heuriger, a winemaker's "
     "tavern at the city's edge, and after three nights running the goat works out that it costs "
     "less than staying in."},
    {"Taurus and Aquarius",
     "Velvet chairs, fine dining, and a gallery or two make the bull's perfect weekend. The water "
     "bearer would trade all of it for a morning on an urban farm and an afternoon cheering a "
     "rowing race. In Copenhagen the water bearer drags the bull up CopenHill, a ski slope on the "
     "roof of a waste-to-energy plant. Up there the bull finds a bar, a view of the harbor, and a "
     "water bearer eager to explain how trash becomes heat. Dinner is at a restaurant with its own "
     "kitchen garden, chosen by the water bearer for its compost and approved by the bull, after "
     "one bite, for its carrots."},
    {"Taurus and Pisces",
     "In Alpbach, a village of flower-hung wooden chalets in the Austrian Tyrol, a family-run "
     "hotel, a gondola to the high meadows, and dumplings at dinner suit this pair. They walk "
     "until the fish stops to stare at the peaks for the tenth time, then eat at whichever "
     "mountain hut the bull has judged best for strudel. The fish never knows when the last lift "
     "runs, so the bull now carries the timetable. The fish calls this romantic."},
    {"Gemini and Gemini",
     "Three days in Seoul suit the twins, who try their ten words of Korean on everyone. They "
     "chase the cafes of Seongsu-dong, where shoemakers still work beside coffee roasters, and "
     "ride up Namsan after dark. All that talk leaves no time to book, and on night two neither "
     "has a room. They land in a Bukchon hanok, a traditional wooden house turned guesthouse, and "
     "both later claim it was the plan."},
    {"Gemini and Cancer",
     "The twins flit and the crab nests. In the Stockholm archipelago, some thirty thousand "
     "islands trailing out into the Baltic, that could mean a fight every morning. Instead the "
     "crab rents a red cottage on Grinda and stays put, and the twins ride the ferries to a "
     "different island each day: Finnhamn, Svartsö, a rock with one cafe. Every evening they come "
     "back on the last boat with gossip and smoked fish, and the crab has the sauna warm. On the "
     "last day the crab goes along, and the twins stay behind to light the stove."},
    {"Gemini and Leo",
     "The lion and the twins love a crowd, and in Buenos Aires nobody goes out before midnight. By "
     "then they have found the bar hidden behind a flower shop, and the lion, dressed for tango, "
     "is twice taken for a celebrity. At the milonga, a neighborhood dance hall, a retired dentist "
     "teaches the twins three steps, but the lion, who knows none, is asked first."},
    {"Gemini and Virgo",
     "By the time they land in Lisbon, the maiden has the tram routes memorized and the twins have "
     "lost the printout. The twins fidget while an estuary guide names every shorebird, and the "
     "maiden wilts in the third bar in Bairro Alto. Mercury rules them both, so at least the "
     "quarrels are articulate. The baroque library at Coimbra silences them, and the twins, told "
     "that bats living in it eat the insects that eat the books, want to stay the night."},
    {"Gemini and Libra",
     "By day two in Hoi An, the twins and the scales know a tailor, a lantern maker, and half the "
     "riverfront. They cycle past rice paddies to An Bang Beach and return as the old town's silk "
     "lanterns are lit. The scales order a linen suit, fitted over three visits the twins spend "
     "chatting with the tailor's family, and wear it home."},
    {"Gemini and Scorpio",
     "In Cappadocia, in central Turkey, a guide leads the twins and the scorpion down into "
     "Derinkuyu, an underground city cut deep into soft rock. The scorpion could stay all day; the "
     "twins run out of questions. In the pottery workshops of Avanos the twins chat up every "
     "craftsman, which the scorpion takes for shallow interest, until one potter, charmed, shows "
     "them both the cave where his grandfather's wheel still turns."},
    {"Gemini and Sagittarius",
     "The archer has talked them into the Camino de Santiago, the last seventy miles from Sarria, "
     "and the twins make ideal pilgrims: they talk to everyone, so a fifteen-mile day takes ten "
     "hours. Jupiter's optimism feeds Mercury's curiosity, and every village adds a detour: a "
     "chapel, an octopus lunch in Melide. They lose a night's reservation, but reach the cathedral "
     "square with forty new friends and no patience for the word “itinerary.”"},
    {"Gemini and Capricorn",
     "In Istanbul the goat has booked an Ottoman historian for Topkapı Palace; the twins would "
     "rather chase a stranger's tip to a tavern in Kadıköy, across the Bosporus. The goat calls "
     "this flighty; the twins call the plan school. Yet the goat loves a lecture and the twins an "
     "audience, and by day three the twins retell the historian's stories, improved, to strangers "
     "on the ferry."},
    {"Gemini and Aquarius",
     "For the twins and the water bearer, a trip begins as a late-night talk and a shared file "
     "with forty tabs. This summer it is Biel, in Switzerland, for its July chess festival, with a "
     "morning helping volunteers pull invasive plants by the lake. They rarely argue, except over "
     "the board: the water bearer favors absurd openings, and the twins cannot resist commenting. "
     "When the water bearer enters the blitz event, the twins whisper advice once too often and "
     "are shown the door."},
    {"Gemini and Pisces",
     "In the country of Georgia, the twins and the fish let every plan bend. An hour in Tbilisi's "
     "sulfur baths turns into dinner with a family they met at the door, and the minibus north "
     "leaves a day late. At Stepantsminda the walk to Gergeti Trinity Church takes twice as long; "
     "the fish stops at every turn for Mount Kazbek's clouds. Near the top the twins notice they "
     "alone have been talking. At supper the fish describes the climb, and the twins, for once, "
     "listen."},
    {"Cancer and Cancer",
     "A parish register in County Mayo, a surname on the church wall, and a pub that says a "
     "great-grandfather still owes it money: a perfect Irish day for two crabs. They cry at the "
     "same gravestones and laugh at the same stories. A ferry across Clew Bay to Clare Island, "
     "where the pirate queen Grace O'Malley is said to lie buried, fills the second day. Before "
     "leaving, they settle the old debt with a round for the house."},
    {"Cancer and Leo",
     "On a small ship along Croatia's coast, the lion entertains eight strangers at the captain's "
     "table, while the crab slips out on deck to watch Korčula's lights come up. The lion always "
     "comes looking, with two glasses of wine, and the crab saves a place at the rail. The Sun and "
     "the Moon keep different hours but share that one, and the lion, who never reads a map, "
     "learns every island's name from the crab."},
    {"Cancer and Virgo",
     "On Ontario's Rideau Canal a rented cruiser moves at a walking pace, leaving time to chat at "
     "each lock and list every heron. The maiden's critiques can sting, and the crab's moods "
     "baffle someone so tidy, yet both love a routine, and the water supplies one. At Jones Falls, "
     "where the gates still open by hand, the lockmaster lets them help crank, and by the top of "
     "the flight the crab has been invited home for supper."},
    {"Cancer and Libra",
     "Lunenburg, in Nova Scotia, is small, yet these two find plenty to disagree about. The scales "
     "want its galleries and shops; the crab has booked a harbor sail at two. The scales board "
     "with three shopping bags and a minute to spare. From the water the houses line up red, "
     "yellow, and ocher along the slope, and the scales, delighted, declare the town perfectly "
     "arranged."},
    {"Cancer and Scorpio",
     "The scorpion booked the Hypogeum of Ħal Saflieni weeks ahead: a burial complex cut into "
     "Malta's rock some five thousand years ago, open to a few groups a day. In its chambers, "
     "where a low voice hums through the stone, the crab and the scorpion need no words. Above "
     "ground they agree on nearly everything, crowds included. Before they fly home, a water taxi "
     "carries them across the Grand Harbour from Valletta to Birgu, and halfway over the scorpion "
     "takes the crab's hand and pretends not to have."},
    {"Cancer and Sagittarius",
     "On the state ferry up Alaska's Inside Passage, the crab claims a chair in the heated "
     "solarium for the whole trip, and the archer knows the crew by Juneau. In Skagway the archer "
     "hikes up to Lower Dewey Lake while the crab lingers over the gold rush exhibits, and the "
     "archer's loud remark about dusty photographs stings. The apology comes on the way south, out "
     "on deck, just as a humpback surfaces off the bow. The crab forgives before the whale has "
     "dived."},
    {"Cancer and Capricorn",
     "Boston fits the crab and the goat almost too well: the Freedom Trail with a historian, a "
     "harbor cruise to the island forts, dinner where Boston cream pie was invented. Trouble "
     "starts over who holds the map, and Saturn's timetable meets the Moon's moods by day two. "
     "Peace comes aboard the USS Constitution, where a sailor in a War of 1812–era uniform "
     "explains the rigging and neither of them is in charge."},
    {"Cancer and Aquarius",
     "The crab wants to sail the coast of home and stand at the memorial where a grandfather's "
     "name is carved; the water bearer wants to ski the Vasaloppet in Sweden, fifty-six miles of "
     "forest trail from Sälen to Mora. Water and Air rarely share a map, and when the crab "
     "needs closeness the water bearer is often lost in an idea. This year they travel "
     "separately and trade postcards. The crab's, from a harbor on the Chesapeake, wins: it has "
     "a crab on it and an invitation for next year."},
    {"Cancer and Pisces",
     "Moods pass between the crab and the fish without a word, which makes a week on a small "
     "sailboat easy. With a skipper at the helm in the Ionian Islands, they snorkel clear coves "
     "off Ithaca and climb to a hill village for honey. Two Water signs, they want the same "
     "things, including someone else to choose the anchorage. The skipper obliges with a bay "
     "that has one taverna and one free table."},
    {"Leo and Leo",
     "Only one of them can have the window seat, and the flight to London has barely left the "
     "gate before that is settled, for now. The city answers every lion wish: a suite above the "
     "Thames, a West End opening night, and a train out to Royal Ascot in hats chosen over a "
     "month. Ruled by the Sun and fixed in their pride, two lions can turn a hat into a rivalry, "
     "and each privately believes the other's is bigger. Luckily, each enjoys the other's "
     "glamour. When a stranger at the rail admires one hat, its owner points proudly at the "
     "other."},
    {"Leo and Virgo",
     "The lion has booked the luxury train to Machu Picchu, brunch included; the maiden has read "
     "four books on Inca stonework and hired the guide who wrote one. The maiden's careful "
     "budget stings the lion, yet that same research is what makes the grand plans work: tickets "
     "for the right hour, the right circuit, the right light. Fire and Earth keep different "
     "tempos, but at the Temple of the Sun the lion is the one asking for footnotes."},
    {"Leo and Libra",
     "On the promenade in Cannes, in matching sunglasses, the lion and the scales could pass for "
     "film festival guests. A beach club in the morning, the Rue d'Antibes after lunch, a dinner "
     "table in full view: no planning required. Fire and Air flatter each other and save their "
     "rivalry for two questions: who pays, and whose new linen shirt draws more looks on the "
     "Croisette. Venus wins the second. The lion wins the first by paying."},
    {"Leo and Scorpio",
     "Neither the lion nor the scorpion has ever dropped a plan halfway, and both bring one to "
     "Bali. The lion wants the resort everyone is posting about; the scorpion wants the "
     "rainforest of West Bali National Park with a ranger, and an eco-lodge down a dirt road. A "
     "week of sparring follows, Pluto's stare against the Sun's glare. It ends at four in the "
     "morning on a guided climb of Mount Batur, which the lion agreed to only for the photos. At "
     "the crater rim, as the sun comes up, the lion forgets to take any."},
    {"Leo and Sagittarius",
     "The lion and the archer say yes before anyone has finished the question, which is how they "
     "end up in a lakeside suite at Lake Louise, bear spray on the archer's belt. The pace up to "
     "the Plain of Six Glaciers is brisk, and the lion keeps up, silk scarf knotted, on the "
     "promise of a teahouse near the top. Jupiter makes the archer blunt, and the lion does not "
     "enjoy hearing that three bags are two too many. But these two Fire signs laugh loudly and "
     "match each other's stride all the way up, where the lion, windblown and magnificent, buys "
     "tea and cake for every hiker on the porch."},
    {"Leo and Capricorn",
     "The lion and the goat agree on more than people expect, starting with hotels, and Budapest "
     "obliges: a room in the Gresham Palace, a guided tour of the Parliament, dinner above the "
     "Danube. Only money chills the mood. The Saturn-ruled goat reads every check line by line, "
     "which the lion finds unbearably small. Yet the opera box for their final evening was the "
     "goat's idea, paid in advance so the lion would never see the price."},
    {"Leo and Aquarius",
     "The lion's velvet ropes mean little to the water bearer, who came to Kona to hand out "
     "water at mile eighteen of the Ironman. Opposite signs, both fixed, they are drawn to and "
     "puzzled by each other. This trip works by accident: the lion turns up at the finish line "
     "near midnight in a sequined jacket, cheering louder than anyone, and hugs a stranger "
     "finishing his first world championship. Walking back from the aid station, the water "
     "bearer hears the roar and knows exactly whose it is."},
    {"Leo and Pisces",
     "On the Amalfi Coast the fish's perfect day starts with a dawn kayak under the cliffs and "
     "the Path of the Gods above Positano; the lion's runs from noon on the town's most "
     "photographed terrace to music past midnight. Water can dampen Fire, and the lion's need "
     "for an audience wears out the Neptune-ruled fish. Still, the fish adores the lion's "
     "warmth, and the lion, who loves being adored, wants the fish in every photo from that "
     "terrace."},
    {"Virgo and Virgo",
     "Color-coded packing lists and a platform reached twenty minutes early are bliss, not fuss, "
     "for two maidens, and Switzerland rewards them: the trains leave at the same minutes every "
     "hour. In Bern they visit Einstein's old apartment, now a small museum; at the Aletsch "
     "Glacier a guide explains how fast the ice is shrinking. Mercury makes them sharp critics, "
     "and every meal risks a review. Breakfast at a farm above the glacier escapes, eaten with "
     "both notebooks shut."},
    {"Virgo and Libra",
     "Good manners and a tidy plan matter to both the maiden and the scales. On Menorca they "
     "walk the old Camí de Cavalls coastal path in stages, water stops marked in the maiden's "
     "neat hand, and swim in a different white-sand cove each afternoon. Earth and Air rarely "
     "clash, though the maiden's plan never allows a second swim. At Cala Macarella the scales "
     "float so long that the maiden, sighing, rewrites the afternoon."},
    {"Virgo and Scorpio",
     "Borneo keeps its best secrets in the dark, so the scorpion books a ranger's night walk in "
     "Sabah first. The maiden brings spare batteries, and under the leaves they find stick "
     "insects longer than a hand and a frog no bigger than a thumbnail. With Mercury's eye for "
     "detail and Pluto's nose for the hidden, they spot more than either would alone. At dawn on "
     "the Kinabatangan River, proboscis monkeys crash through the trees. Their notebook comes "
     "home full of sketches and one spider the maiden refuses to draw."},
    {"Virgo and Sagittarius",
     "The archer would set off with a backpack and no plan beyond the first night, a thought "
     "that keeps the maiden awake. Both are mutable, though, and bend more than they admit, so "
     "they walk the Coast to Coast across northern England, about 190 miles, with every "
     "bed-and-breakfast booked and a pub supper most nights. They argue mainly over blisters. "
     "Custom says to carry a pebble from St Bees to the North Sea; at Robin Hood's Bay the "
     "archer's pocket is empty, and the maiden produces a spare."},
    {"Virgo and Capricorn",
     "Both pack and weigh their bags the night before, and neither finds this odd. In Kyoto the "
     "goat books a tea ceremony lesson and a ryokan with a cypress bath, then learns the maiden "
     "applied months ago for Saiho-ji, the moss temple open only to visitors who write ahead. "
     "They climb Fushimi Inari at six, before the crowds. Saturn and Mercury make them thrifty, "
     "and the ten-course ryokan dinner tests it. The goat calls it earned and, with the maiden's "
     "approval, keeps the receipt."},
    {"Virgo and Aquarius",
     "The maiden and the water bearer have little in common, until someone mentions rewilding. "
     "They spend a week planting Scots pine with a charity on a bare Highland hillside, the "
     "maiden tallying seedlings, the water bearer planning a return in thirty years. Saturday "
     "belongs to the water bearer's Highland games, where the maiden spends a damp afternoon "
     "watching men toss tree trunks end over end. Fixed Air will not drop an idea; mutable Earth "
     "cannot stop improving one. The maiden has since worked out the physics of the caber and "
     "explains it to anyone who stands still."},
    {"Virgo and Pisces",
     "Opposite signs on the zodiac wheel, the maiden and the fish see the same coast "
     "differently. In the Algarve the maiden prints a schedule: the gilded church in Lagos at "
     "ten, the fortress at noon, birding on the Alvor estuary at four. The fish would rather "
     "kayak with a guide into the sea caves at Ponta da Piedade. Mercury wants the day to add "
     "up; Neptune wants it to mean something. The maiden gives in once, joins the kayak trip and "
     "laughs first when a wave soaks the schedule."},
    {"Libra and Libra",
     "Choosing a restaurant on their first night in Cartagena takes the scales forty minutes, "
     "three menus and a second lap of the walled city. Once seated, they are the happiest pair "
     "on the plaza. After that the week falls into a rhythm: a boat to the Rosario Islands for a "
     "beach day, an afternoon choosing between two woven Wayuu bags, dinner under bougainvillea. "
     "Venus gives them both an eye for fine things and a horror of insisting. The first night's "
     "waiter, who has watched them debate all week, now simply brings two plates of the day's "
     "catch."},
    {"Libra and Scorpio",
     "Marrakech pleases both, for different reasons. The scales could spend a day in the souks, "
     "bargaining with perfect manners for a rug and chatting so warmly with one merchant that "
     "the scorpion wonders what else is being negotiated. The scorpion wants the city behind the "
     "walls: a riad behind an unmarked door, a steaming hammam, a guide who knows which "
     "courtyard once hid a poet. Venus loves the surface of things, Pluto what lies beneath. "
     "Flying home, the scorpion carries the rug and says nothing about the price."},
    {"Libra and Sagittarius",
     "Both collect people, and on a ferry through the Cyclades they befriend half the deck "
     "before Paros. The archer, with one backpack, is alarmed by the scales' suitcase of "
     "outfits, one per island. Fire and Air keep each other talking from port to port, though "
     "Jupiter's bluntness can bruise Libra's grace before coffee. On Naxos the archer climbs "
     "Mount Zas and comes down with three hikers from Porto, whom the scales invite to dinner. "
     "When the night ferry sails, all five are on it."},
    {"Libra and Capricorn",
     "Quality is the language both speak, in different accents. In Florence, Saturn's goat books "
     "four hours in the Uffizi with an art historian and a palazzo hotel with frescoed ceilings, "
     "leaving Venus's scales to wonder when they will see Via Tornabuoni. Both cardinal, they "
     "fight over style: by the third breakfast the goat has called the shopping frivolous and "
     "heard the tour called stiff. The truce comes in a tailor's shop, where the goat, who came "
     "only to wait, orders a coat made to measure."},
    {"Libra and Aquarius",
     "From the airport to their hotel in Ipanema, the scales and the water bearer never stop "
     "talking. The water bearer signs them up for a footvolley class on the sand, volleyball "
     "without hands, and the scales, who came to lie in the sun, show the softer touch. Another "
     "morning they climb through the Tijuca Forest, replanted by hand from the 1860s on hills "
     "stripped for coffee. As Air signs they argue lightly. The week ends on the rocks at "
     "Arpoador, where the crowd applauds the sunset and the scales applaud the crowd."},
    {"Libra and Pisces",
     "Neither the scales nor the fish enjoys deciding, so a friend tired of waiting books their "
     "flights to Sri Lanka. They browse the shops inside Galle Fort, spend an hour in a handloom "
     "workshop where the scales choose between two near-identical sarongs, and ride the slow "
     "train up to the tea country around Ella. One morning the fish takes a surf lesson at "
     "Weligama, a bay of gentle beginner waves. They fly home with a small canvas of tea "
     "terraces, bought after three visits and much polite debate."},
    {"Scorpio and Scorpio",
     "Secrets draw the scorpions the way beaches draw other travelers, and the Yucatán keeps "
     "many underground. Both certified divers, they book a guided cavern dive in a cenote, where "
     "light falls in long blue shafts, then spend a day at a Maya site half hidden by jungle. "
     "They read each other's silences easily. With fixed Water on both sides, though, a quarrel "
     "over who left the dive logbook behind outlasts the drive back to Tulum, until the logbook "
     "turns up in the glove box."},
    {"Scorpio and Sagittarius",
     "Laos, north to south, a month and two backpacks: the archer and the scorpion agree on it "
     "in one evening. They take the slow boat down the Mekong to Luang Prabang, watch the monks' "
     "dawn alms walk in silence, and hire a boatman for the Kong Lor cave, a river more than "
     "four miles long under a mountain. Jupiter's archer tells their story to every guesthouse "
     "owner, which tests the patience of a scorpion, private by nature under Pluto. The road "
     "makes a team of them anyway, and soon the scorpion tells the stories too, improved."},
    {"Scorpio and Capricorn",
     "Crowds hold no charm for either, though the goat insists on the Pyramids of Giza once, "
     "with an Egyptologist for every course of stone. The trip then turns south and quiet, and "
     "they plan it with rare ease: a week on the Nile in a dahabiya with eight cabins, a dawn "
     "start in the Valley of the Kings to reach the painted tombs before the buses, and a grand "
     "old hotel in Aswan. Saturn and Pluto both like control, and two strong wills can clash "
     "over the pace. Yet these Earth and Water signs trust each other, and on the hotel terrace, "
     "as the feluccas tack home, the goat has left the schedule upstairs."},
    {"Scorpio and Aquarius",
     "Fixed Water meets fixed Air, and once either has decided, neither moves. In Iceland the "
     "water bearer has entered the Reykjavík half marathon and discusses split times at every "
     "meal; the scorpion came for an ice cave under the Katla glacier, with a certified guide, "
     "and a boat among the icebergs of Jökulsárlón. Uranus prizes freedom and Pluto "
     "closeness, so time together becomes the real argument, and for most of the week they go "
     "their own ways. Their paths meet again in the warm river at Reykjadalur, where they sit up "
     "to their chins and, for once, neither has a plan."},
    {"Scorpio and Pisces",
     "On Yakushima, an island of mist and ancient cedars south of Kyushu, the scorpion and the "
     "fish fall into step on the first morning. They walk ten hours there and back to see the "
     "oldest tree, through moss so green that the fish lags behind just to look at it. Two Water "
     "signs read moods easily, but a scorpion who leads too firmly may turn to find the fish "
     "gone, watching macaques by the trail. Their best hour comes at low tide, in a hot spring "
     "among the shore rocks that appears only when the sea draws back; they stay until the water "
     "returns."},
    {"Sagittarius and Sagittarius",
     "Patagonia sounds to the archers like an invitation, and they accept before checking the "
     "calendar. Torres del Paine requires every campsite and hut on the W Trek to be reserved "
     "ahead, which is the only reason they have a plan. Jupiter makes them generous and "
     "optimistic, so the budget is gone by week two and neither minds. The real hazard is two "
     "mutable Fire signs falling in with different groups and planning different hikes; an "
     "evening meeting point keeps them together. They come home with a dozen new friends, a tent "
     "pole splinted with duct tape and a dispute over who spotted the condor first."},
    {"Sagittarius and Capricorn",
     "Planning this trip takes the goat six months and the archer one evening of objections. "
     "Jupiter sends the archer toward summits and loose plans, which look careless to Saturn's "
     "goat, who wants a famous destination, a guide versed in its history and a good bed every "
     "night. Bhutan, where most visitors must travel with a licensed guide, pleases the goat and "
     "tests the archer, who keeps asking to walk the next stretch. They settle on lodges and "
     "fortress monasteries with a three-day trek in the middle. Last of all they climb to "
     "Tiger's Nest above Paro, and the goat reaches the gate first."},
    {"Sagittarius and Aquarius",
     "Freedom is the whole point for the archer and the water bearer, and neither asks the other "
     "for an itinerary. In the west of Ireland they walk the Burren Way between farmhouse "
     "bed-and-breakfasts, the water bearer quizzing farmers who graze cattle on the limestone in "
     "winter to keep the wildflowers thriving. One Sunday they stumble on a hurling match in a "
     "village field, and the water bearer is converted within ten minutes. Both need room, which "
     "keeps this Fire and Air pair at ease. Their friends at home hear about hurling for months."},
    {"Sagittarius and Pisces",
     "Jupiter rules the archer and co-rules the fish, and both have the same generous, wandering "
     "spirit. That spirit takes them around the Tour du Mont Blanc, about eleven days and three "
     "countries around the massif, with every refuge bed booked in winter. The archer would "
     "cover two stages a day and make friends at every hut; the fish lingers over wildflowers "
     "and glaciers turning pink at evening. Fire and Water move at different speeds, and the "
     "fish can be swept along quietly. In Courmayeur the fish asks for a rest day, and its "
     "polenta and cards become the archer's favorite memory of the walk."},
    {"Capricorn and Capricorn",
     "Rome was planned eighteen months ahead, with a spreadsheet for each day and a color for "
     "each neighborhood. The goats booked the first entry of the day at the Vatican Museums, a "
     "morning with an archaeologist in the Forum and a hotel near the Spanish Steps with a "
     "rooftop terrace. Saturn makes them tireless, which is also their weakness: by Wednesday "
     "both are answering work email from that terrace. Relief comes from a column in the "
     "spreadsheet labeled “Nothing,” and from a three-hour lunch in Trastevere that neither "
     "mentions to the office."},
    {"Capricorn and Aquarius",
     "Rules divide these two: the goat follows them, and the water bearer asks who made them and "
     "why. Singapore, a city famous for its rules, could have gone badly and goes well. The goat "
     "books a room high above Marina Bay; the water bearer spends an afternoon in the cool domes "
     "of Gardens by the Bay, learning how the Supertrees gather rainwater and how garden waste "
     "helps chill the air. Saturn rules the goat and shares the rule of the water bearer, giving "
     "them more common ground than their elements suggest. Their one real fight is over a pack "
     "of chewing gum, left at home at the goat's insistence."},
    {"Capricorn and Pisces",
     "In the Norwegian fjords, the goat's bookings and the fish's moods fit better than either "
     "expected. The goat arranges the train over the mountains to Bergen and three nights in a "
     "grand wooden hotel on the Sognefjord; from its dock the fish kayaks with a guide under "
     "waterfalls that drop into the sea. Earth gives the fish a shore to return to, and Water "
     "softens the goat. The fish's watercolor of the hotel now hangs framed in the goat's "
     "office."},
    {"Aquarius and Aquarius",
     "Mid-Wales in August tops few lists, which is why the water bearers chose it. Two days at a "
     "green technology center near Machynlleth, built in an old slate quarry, have them arguing "
     "about the future. Then comes Llanwrtyd Wells and its bog snorkeling championship, where "
     "entrants in flippers swim two lengths of a trench cut through peat. Both fixed signs, they "
     "spend dinner debating how to time the heats fairly. Uranus supplies the wild ideas and "
     "Saturn the stamina, so they leave with two respectable times and peat in places best left "
     "undiscussed."},
    {"Aquarius and Pisces",
     "A week with a coral restoration group in the Florida Keys is the water bearer's idea, and "
     "the fish agrees before hearing details. Both certified divers, they hang fragments of "
     "staghorn coral on underwater nursery trees and later plant them on the reef. Uranus and "
     "Neptune both lean toward the unusual. Air can seem cool to the sensitive fish, though, and "
     "talk of survival rates at dinner can sound like a scolding. The fish names every fragment, "
     "and the water bearer, after a token protest, adds the names to the data sheet."},
    {"Pisces and Pisces",
     "Neither fish has worn a watch since landing on Madeira, and Neptune, one of their rulers, "
     "sees no reason to start. They follow the levadas, irrigation channels along the "
     "mountainsides, stopping at so many waterfalls that a three-hour walk takes six. Mornings "
     "are for swimming in the lava-rock pools at Porto Moniz, refilled by the Atlantic at high "
     "tide. They lose a sun hat, a day and nearly a passport, which turns up in the bread basket "
     "at breakfast."},
}};

std::optional<int> findPairRow(std::string_view sign1, std::string_view sign2) {
    const std::string title = std::string(sign1) + " and " + std::string(sign2);
    const std::string reversed = std::string(sign2) + " and " + std::string(sign1);
    for (int r = 0; r < static_cast<int>(PairTable.size()); ++r) {
        if (PairTable[r].Name == reversed || PairTable[r].Name == title)
            return r;
    }
    return std::nullopt;
}

} // namespace quenlow
